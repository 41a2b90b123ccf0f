#pragma once

#include "devicewindow/requests/ExpectedPacketIds.h"

#include <platform/snmp/Snmp.h>

#include <QObject>

#include <map>

class CPadDoc;

/// One requester's conversation with the device of a device window. It addresses requests with the device's
/// version and credentials and the console's time-out and retries, and passes on only what answers them. Nothing
/// arrives once the window has closed, and it may be destroyed with requests out.
class DeviceSession : public QObject {
    Q_OBJECT

public:
    enum class SendResult {
        Sent,      ///< A signal follows, never before Send() has returned. A failed send ends as a time-out.
        NoAddress, ///< The host name is not resolved, or the window has closed.
        InvalidAddress,
    };

    explicit DeviceSession(const CPadDoc& document) : m_document(document) {}
    ~DeviceSession() override;

    [[nodiscard]] SendResult Send(PduType type, SnmpVarBindList bindings);

    /// Gives up the requests that are out.
    void Cancel();

    /// The seconds after which a request has surely ended: what a pacer waits for a reply.
    static int ReplyTimeout();

signals:
    void Replied(const SNMP_PACKET& reply);

    /// The reply has an error status.
    void Refused(const SNMP_PACKET& reply);

    /// The reply does not answer what was asked, for the reason given; it is not to be shown.
    void Misanswered(const QString& reason);

    void TimedOut(const SnmpFailure& failure);

protected:
    void customEvent(QEvent* event) override;

private:
    void OnSnmpMsgRecv(const SNMP_PACKET& reply);
    void OnMsgTimeout(const SnmpFailure& failure);

    struct Asked {
        PduType type;
        SnmpVarBindList bindings;
    };

    void Expect(const SNMP_PACKET& request);

    const CPadDoc& m_document;
    ExpectedPacketIds m_expected;
    std::map<quint32, Asked> m_asked; ///< Of each expected id.
};
