#pragma once

#include "devicewindow/requests/DeviceSession.h"
#include "devicewindow/requests/SnmpList.h"

/// Tells the console and the device's event log. `kind` is "List", "Table" or "Chart".
void ReportTimeout(const CPadDoc& document, const QString& kind, const QString& name, const SnmpFailure& failure);

/// Reads a request from the device in cycles of packets, each sent when the one before has been answered.
/// A cycle that has started ends with Completed(), Failed(), TimedOut() or NotSent(), unless it is cancelled.
class RequestPoller : public QObject {
    Q_OBJECT

public:
    /// Starts a cycle, in place of one that is under way. Nothing happens while the device has no address.
    void SendSnmpRequest();
    void Cancel();
    bool IsBusy() const { return m_busy; }

    /// The object that a binding of that name answers, or null.
    virtual const CMibNode* FindNodeByOid(const QString& oid) const = 0;

signals:
    /// Also when a cycle starts over with smaller packets.
    void Started();
    void Completed();
    void Failed(const QString& error);
    void TimedOut(const SnmpFailure& failure);
    /// The device has no address that a request can go to, which the console has been told. The pane shows `reason`.
    void NotSent(const QString& reason);
    void BusyChanged();

protected:
    RequestPoller(const CPadDoc& document, PduType type);

    int MaxObjects() const { return m_maxObjects; }

    /// Goes back to before the first packet.
    virtual void Rewind() = 0;

    /// Empty when the cycle is complete.
    virtual SnmpVarBindList BuildNextRequest() = 0;
    virtual void TakeReply(const SnmpVarBindList& bindings) = 0;

    /// Whether a reply with an error status is the regular end of the cycle.
    virtual bool EndsCycle(const SNMP_PACKET&) const { return false; }

private:
    void SendNext();
    void OnRefused(const SNMP_PACKET& reply);
    void SetBusy(bool busy);

    const CPadDoc& m_document;
    const PduType m_type;
    DeviceSession m_session;
    int m_maxObjects = MaxObjectsPerRequest;
    bool m_busy = false;
};
