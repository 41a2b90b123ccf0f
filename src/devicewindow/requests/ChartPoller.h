#pragma once

#include "devicewindow/requests/ListPoller.h"
#include "devicewindow/requests/RequestPacingThread.h"
#include "devicewindow/requests/SnmpListData.h"

#include <zusnmp/ChartProperties.h>
#include <zusnmp/PadDoc.h>

class LTreeNode;

/// Polls a chart request at its interval, turns each poll into a value for each chart item, and checks the items'
/// thresholds. A trouble is reported once, and polling goes on.
///
/// A rate needs two readings: the first cycle after a start, a time-out or a gap in the schedule gives a rate item
/// no value, and so charts nothing. The absolute items' thresholds are checked on it all the same.
class ChartPoller : public QObject {
    Q_OBJECT

public:
    enum class State { Stopped, Running, TimedOut, NotSent };

    explicit ChartPoller(const CPadDoc& document);

    /// Takes the settings and items of `model`, titled with the request's name. An item that measures what a polled
    /// one does goes on from that one's last value and alarms. What is to be polled is copied from the request's
    /// objects and from the expressions in its tree, unless the items still measure what they did.
    void SetRequest(const LTreeNode& request, const CChartProperties& model);

    const CChartProperties& Model() const { return m_model; }

    /// Points the model at its folder below the trending folder that is set now.
    void UpdateLogFolder();

    void StartChart();
    void StopChart();
    State GetState() const { return m_state; }
    /// Why the polls are not sent, in the state NotSent.
    const QString& NotSentReason() const { return m_notSentReason; }
    void ResetAlarmCounters() { m_model.ResetAlarmCounters(); }

    const CMibNode* FindNodeByOid(const QString& oid) const { return m_poller.FindNodeByOid(oid); }

    /// The polled object with that full label, or null.
    const CMibNode* FindObject(const QString& label) const;

signals:
    /// A value for each item, and the device's uptime in hundredths of a second.
    void Polled(const std::vector<double>& values, quint64 uptime);

    /// In place of a poll. The uptime of the next does not follow from that of the last.
    void DeviceRestarted();
    void StateChanged();

private:
    void TakeItems(const ChartItems& items);
    void ConstructListRequests(const LTreeNode& request);
    void OnListsBuilt();
    void OnNextRequest();
    void StoreChartReply(int list, const SnmpVarBindList& bindings);
    void ShowChartResult();
    void OnFailed(const QString& error);
    void OnMsgTimeout(const SnmpFailure& failure);
    void OnNotSent(const QString& reason);
    /// None until every item has a value.
    std::optional<std::vector<double>> ComputeChartValues();
    bool IsMeasured(const CChItPr& item, const std::vector<bool>& measured) const;
    std::optional<double> ComputeItemValue(CChItPr& item, const std::vector<double>& objectValues) const;
    void Report(EventCode code, LogImage image, const QString& text) const;
    void SetState(State state);

    const CPadDoc& m_document;
    CChartProperties m_model; ///< The one model with the items' last values and alarms.
    QString m_subPath;
    ListPoller m_poller;
    CRequestPacingThread m_pacer;
    CSnmpListDataArray m_readings;
    ExpressionVariables m_labels; ///< Positions among the objects of all lists, one list after the other.
    QString m_lastError;          ///< Of the polls since the last complete one.
    State m_state = State::Stopped;
    QString m_notSentReason; ///< Why no poll could be sent, in the state NotSent.
};
