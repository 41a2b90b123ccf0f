#pragma once

#include "devicewindow/forms/running/FormRequests.h"
#include "devicewindow/requests/DeviceSession.h"
#include "devicewindow/requests/RequestPacingThread.h"
#include "model/forms/PollingSettings.h"

/// Talks to the device for a running form. The first cycle after a start reads the lists and then walks the tables;
/// later cycles read only the lists. One request is out at a time.
class FormRunner : public QObject {
    Q_OBJECT

public:
    /// `name` stands for the form in events. Without requests it can only send SETs.
    FormRunner(const CPadDoc& document, const QString& name, std::unique_ptr<FormRequests> requests = nullptr);

    /// A form that is polling goes on with the new settings.
    void SetPollingSettings(const PollingSettings& settings);

    /// Does nothing while it is running.
    void Start();

    /// No further cycle begins; the one under way is finished.
    void Stop();

    void DoSnmpSet(SnmpVarBindList bindings);

    bool IsRunning() const { return m_phase != Phase::Idle || m_pacer.IsRunning(); }
    bool IsSetInProgress() const { return m_phase == Phase::Set; }

signals:
    /// The values of the controls, or whether it is running.
    void Changed();
    void SetSucceeded();

    /// Something that the user must be told. It has stopped.
    void Failed(const QString& message);

    /// A SET got no answer. It has stopped.
    void SetTimedOut(const SnmpFailure& failure);

private:
    enum class Phase { Idle, List, Table, Set };

    void SubmitFormRequest();
    void OnNextRequest();
    void RequestList(size_t list);
    void EndListCycle();
    void RequestNextTableRow();
    DeviceSession::SendResult Send(Phase phase, PduType type, SnmpVarBindList bindings);

    void ShowResults(const SNMP_PACKET& reply);
    void EndTable();
    void OnErrorReply(const SNMP_PACKET& reply);
    void OnMsgTimeout(const SnmpFailure& failure);
    void Fail(const QString& message);

    const CPadDoc& m_document;
    QString m_name;
    std::unique_ptr<FormRequests> m_requests;
    PollingSettings m_settings;
    DeviceSession m_session;
    CRequestPacingThread m_pacer;
    Phase m_phase = Phase::Idle;
    size_t m_list = 0;
    size_t m_table = 0;
    size_t m_bindingsSent = 0;
    bool m_timedOut = false; ///< Reported, and not yet recovered from.
    bool m_retryOnTimeout = false;
};
