/*
 * Sends requests to a document's device and turns what comes back into one of the signals Replied,
 * Misanswered, Refused or TimedOut. Expect notes the id and the content of each request before it
 * goes out, and the events of the SNMP engine are matched against these notes. The first reply
 * that is accepted ends the wait for all requests that are out. Cancel drops the notes and the
 * engine's link to this object.
 */
#include "devicewindow/requests/DeviceSession.h"

#include "model/requests/ReplyTexts.h"

#include <platform/app/Settings.h>
#include <zusnmp/AgentNode.h>
#include <zusnmp/PadDoc.h>

#include <QTimer>

namespace {

constexpr std::chrono::milliseconds FailedSendDelay(50);

} // namespace

DeviceSession::~DeviceSession()
{
    // The engine was given this object as the receiver of its events and must forget it before it
    // is gone.
    Cancel();
}

DeviceSession::SendResult DeviceSession::Send(PduType type, SnmpVarBindList bindings)
{
    const CAgentNode* agent = m_document.GetAgent();
    if (!agent || m_document.GetAddress().isEmpty())
        return SendResult::NoAddress;
    const std::optional<quint32> address = ParseAgentAddress(m_document.GetAddress());
    if (!address)
        return SendResult::InvalidAddress;

    CSnmp* engine = CSnmp::m_pSnmpManager;
    // The id comes from a counter that all sessions share, so two sessions do not wait for the
    // same one.
    const SNMP_PACKET packet{.pduType = type,
                             .version = GetSnmpProtocolVersion(agent->m_snmpVersion),
                             .community = agent->m_community.toUtf8(),
                             .peer = {*address, engine ? engine->AgentPort() : CSnmp::DefaultAgentPort},
                             .requestId = ++CSnmp::m_iNewRequestID,
                             .bindings = std::move(bindings)};
    // Comes before the sending, because a time-out counts only for an expected id, including the
    // one raised below for a failed send.
    Expect(packet);
    if (!engine || !engine->SendSnmpPacket2(packet, Settings::SnmpTimeout.Get(), Settings::SnmpRetries.Get(), this,
                                            agent->m_v3Params)) {
        // Not at once: a requester that answers a time-out by sending again would spin.
        QTimer::singleShot(FailedSendDelay, this, [this, id = packet.requestId] {
            // The timer ends with this object. A Cancel within the delay makes the id unexpected,
            // and OnMsgTimeout then ignores it.
            OnMsgTimeout({id, SnmpFailure::Reason::NotSent});
        });
    }
    return SendResult::Sent;
}

void DeviceSession::Expect(const SNMP_PACKET& request)
{
    m_expected.AddToExpectedPacketIDs(request.requestId);
    m_asked[request.requestId] = {request.pduType, request.bindings};
    // Drops the content of requests whose ids are no longer expected, so that the two collections
    // stay in step.
    std::erase_if(m_asked, [this](const auto& entry) { return !m_expected.IsExpectedPacketID(entry.first); });
}

void DeviceSession::Cancel()
{
    m_expected.ResetExpectedPacketIDs();
    m_asked.clear();
    if (CSnmp::m_pSnmpManager)
        CSnmp::m_pSnmpManager->ForgetNotifyWnd(this);
}

int DeviceSession::ReplyTimeout()
{
    constexpr int Margin = 2;
    // The first attempt counts besides the retries: with 2 retries and a time-out of 5, this gives
    // (2 + 1) * 5 + 2 = 17.
    return (Settings::SnmpRetries.Get() + 1) * Settings::SnmpTimeout.Get() + Margin;
}

void DeviceSession::customEvent(QEvent* event)
{
    if (const auto* reply = SnmpReplyEvent::From(event))
        OnSnmpMsgRecv(reply->payload);
    else if (const auto* timeout = SnmpTimeoutEvent::From(event))
        OnMsgTimeout(timeout->payload);
}

void DeviceSession::OnSnmpMsgRecv(const SNMP_PACKET& reply)
{
    const bool refused = reply.errorStatus != SnmpError::NoError;
    if (!m_document.GetAgent() || !(refused || m_expected.IsExpectedPacketID(reply.requestId)))
        return;

    // Both notes are emptied before any signal goes out. A handler may send the next request at
    // once, and clearing afterwards would lose its id. The local copy keeps the request's content
    // for the comparison.
    const std::map<quint32, Asked> asked = std::exchange(m_asked, {});
    m_expected.ResetExpectedPacketIDs();
    if (refused) {
        emit Refused(reply);
        return;
    }
    const Asked& request = asked.at(reply.requestId); // Each expected id has its entry.
    // A reply with the right id must also fit what was asked. If it does not, the description of
    // the mismatch goes out instead of the reply.
    if (const QString mismatch = DescribeMismatch(request.type, request.bindings, reply.bindings); !mismatch.isEmpty())
        emit Misanswered(mismatch);
    else
        emit Replied(reply);
}

void DeviceSession::OnMsgTimeout(const SnmpFailure& failure)
{
    // A time-out for a request that was cancelled or already ended by a reply has no expected id
    // and is dropped.
    if (m_document.GetAgent() && m_expected.IsExpectedPacketID(failure.requestId))
        emit TimedOut(failure);
}
