/*
 * Turns one GETNEXT at a time into a packet with the profile's credentials and hands its outcome
 * to the listener. Replies and failures both arrive as events in customEvent, so the listener has
 * a single way in.
 */
#include "tools/switchwalk/MyNotifyWnd.h"

#include <platform/app/Settings.h>
#include <zusnmp/WalkSwitchProfile.h>

#include <QCoreApplication>

namespace {

/// A switch shows the bridge tables of a VLAN under a community or context of its own. Where that name would be too
/// long, the plain one is used.
QByteArray InVlan(const QByteArray& name, const char* separator, const QString& vlan, int maxLength)
{
    // With VLAN 20, a community "public" becomes "public@20", and an empty context becomes
    // "vlan-20". Without a VLAN the bare separator must not be added, so the name stays as it is.
    const QByteArray extended = name + separator + vlan.toLatin1();
    return vlan.isEmpty() || extended.size() > maxLength ? name : extended;
}

} // namespace

// The initializer of m_v3 reads m_version, so m_version must stay declared before it.
CMyNotifyWnd::CMyNotifyWnd(const CWalkSwitchProfile& profile, quint32 address, Listener listener)
    : m_address(address), m_version(GetSnmpProtocolVersion(profile.m_version)),
      m_community(profile.m_community.toUtf8()),
      m_v3(m_version == SnmpProtocolVersion::V3 ? profile.InitSNMPv3Params() : SNMPv3_PARAMS()),
      m_timeoutSeconds(Settings::SnmpTimeout.Get()), m_retries(Settings::SnmpRetries.Get()),
      m_listener(std::move(listener))
{}

CMyNotifyWnd::~CMyNotifyWnd()
{
    // The engine may be gone before this object, so the pointer is checked first.
    if (CSnmp::m_pSnmpManager)
        CSnmp::m_pSnmpManager->ForgetNotifyWnd(this);
}

void CMyNotifyWnd::GetNext(SnmpVarBindList bindings, const QString& vlan)
{
    CSnmp* engine = CSnmp::m_pSnmpManager;
    SNMP_PACKET request{.pduType = PduType::GetNext,
                        .version = m_version,
                        .peer = {m_address, engine ? engine->AgentPort() : CSnmp::DefaultAgentPort},
                        .requestId = ++CSnmp::m_iNewRequestID,
                        .bindings = std::move(bindings)};
    // The context is extended in a copy; otherwise each VLAN would be appended to the one before.
    SNMPv3_PARAMS v3 = m_v3;
    if (m_version == SnmpProtocolVersion::V3)
        v3.contextName = InVlan(v3.contextName, "vlan-", vlan, MaxContextLength);
    else if (!m_community.isEmpty())
        request.community = InVlan(m_community, "@", vlan, MaxCommunityLength);

    // The failure is posted, not passed on directly, because the listener may call GetNext again
    // and would then run inside this call.
    if (!engine || !engine->SendSnmpPacket2(request, m_timeoutSeconds, m_retries, this, v3))
        QCoreApplication::postEvent(this, new SnmpTimeoutEvent({request.requestId, SnmpFailure::Reason::NotSent}));
}

void CMyNotifyWnd::customEvent(QEvent* event)
{
    if (auto* reply = SnmpReplyEvent::From(event))
        m_listener(std::move(reply->payload));
    else if (const auto* timeout = SnmpTimeoutEvent::From(event))
        m_listener(timeout->payload);
}
