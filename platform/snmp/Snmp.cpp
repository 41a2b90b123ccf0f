/*
 * Passes SNMP work to a dispatcher that the object owns: requests go through Send to its Submit,
 * while traps are built here and go out through SendOnce. An outcome comes back through a
 * completion, which SendSnmpPacket2 turns into a Qt event for the receiving object. Open has to
 * create the socket before it starts the thread. The owner pointer given with a request is the key
 * by which Cancel finds it again.
 */
#include <platform/snmp/Snmp.h>

#include "snmp/RequestDispatcher.h"

#include <platform/system/Notices.h>

#include <QCoreApplication>

CSnmp* CSnmp::m_pSnmpManager = nullptr;
std::atomic<quint32> CSnmp::m_iNewRequestID = 0;

CSnmp::CSnmp() : m_dispatcher(std::make_unique<RequestDispatcher>()) {}

CSnmp::~CSnmp()
{
    // Another instance may be the registered one, so the pointer is cleared only when it names
    // this object.
    if (m_pSnmpManager == this)
        m_pSnmpManager = nullptr;
    CloseSnmpSocket();
}

bool CSnmp::CreateSnmpSocket()
{
    return m_dispatcher->CreateSocket();
}

bool CSnmp::StartSnmpReadThread()
{
    return m_dispatcher->StartThread();
}

bool CSnmp::Open()
{
    if (!CreateSnmpSocket())
        Prompts::Error(nullptr, "Unable to create snmp socket.");
    else if (!StartSnmpReadThread())
        Prompts::Error(nullptr, "Unable to create snmp receive thread.");
    return IsOpen();
}

void CSnmp::CloseSnmpSocket()
{
    m_dispatcher->Close();
}

bool CSnmp::IsOpen() const
{
    return m_dispatcher->IsOpen();
}

bool CSnmp::SendSnmpPacket2(const SNMP_PACKET& packet, int timeoutSeconds, int retries, QObject* notifyWnd,
                            const SNMPv3_PARAMS& v3)
{
    return Send(packet, timeoutSeconds, retries, v3, notifyWnd, [notifyWnd](Outcome outcome) {
        if (auto* reply = std::get_if<SNMP_PACKET>(&outcome))
            QCoreApplication::postEvent(notifyWnd, new SnmpReplyEvent(std::move(*reply)));
        else
            QCoreApplication::postEvent(notifyWnd, new SnmpTimeoutEvent(std::get<SnmpFailure>(outcome)));
    });
}

void CSnmp::ForgetNotifyWnd(QObject* notifyWnd)
{
    // Cancelling comes before the removal, since a request still under way could otherwise post a
    // new event after the queue was cleared.
    Cancel(notifyWnd);
    QCoreApplication::removePostedEvents(notifyWnd, SnmpReplyEvent::EventType);
    QCoreApplication::removePostedEvents(notifyWnd, SnmpTimeoutEvent::EventType);
}

bool CSnmp::Send(const SNMP_PACKET& packet, int timeoutSeconds, int retries, const SNMPv3_PARAMS& v3, const void* owner,
                 Completion completion)
{
    // A timeout of 0 becomes one second and, below, -1 retries become 0.
    const std::chrono::seconds timeout(std::max(timeoutSeconds, 1));
    return m_dispatcher->Submit({packet, v3, timeout, std::max(retries, 0), owner, std::move(completion)});
}

void CSnmp::Cancel(const void* owner)
{
    m_dispatcher->Cancel(owner);
}

quint32 CSnmp::GetSysUpTime() const
{
    using Ticks = std::chrono::duration<qint64, std::centi>;
    // Counts hundredths of a second, so 2.5 seconds give 250; the 32 bits wrap to 0 after about
    // 497 days.
    return quint32(std::chrono::duration_cast<Ticks>(std::chrono::steady_clock::now() - m_start).count());
}

bool CSnmp::Sendv1TrapPacket(SnmpEndpoint destination, const QByteArray& community, const SnmpVarBindList& bindings,
                             const AsnObjectIdentifier& enterprise, quint32 generic, quint32 specific, quint32 upTime)
{
    return m_dispatcher->SendOnce(
        {.pduType = PduType::TrapV1,
         .version = SnmpProtocolVersion::V1,
         .community = community,
         .peer = destination,
         .bindings = bindings,
         .trap = {enterprise, UdpSocket::SourceAddressFor(destination), generic, specific, upTime}});
}

bool CSnmp::Sendv2TrapPacket(SnmpEndpoint destination, const QByteArray& community, const SnmpVarBindList& bindings,
                             const AsnObjectIdentifier& trapOid, quint32 upTime)
{
    const AsnObjectIdentifier sysUpTime{1, 3, 6, 1, 2, 1, 1, 3, 0};
    const AsnObjectIdentifier snmpTrapOid{1, 3, 6, 1, 6, 3, 1, 1, 4, 1, 0};
    // An SNMPv2 trap has no header fields for its time and kind, so they travel as the first two
    // bindings, in this order, with the caller's behind them: 3 bindings given make 5 sent.
    SNMP_PACKET trap{
        .pduType = PduType::TrapV2,
        .version = SnmpProtocolVersion::V2c,
        .community = community,
        .peer = destination,
        .requestId = ++m_iNewRequestID,
        .bindings = {{sysUpTime, AsnAny::TimeTicks(upTime)}, {snmpTrapOid, AsnAny::ObjectIdentifier(trapOid)}}};
    trap.bindings.insert(trap.bindings.end(), bindings.begin(), bindings.end());
    return m_dispatcher->SendOnce(trap);
}
