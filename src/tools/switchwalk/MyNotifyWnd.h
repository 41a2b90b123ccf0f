#pragma once

#include <platform/snmp/Snmp.h>

#include <QObject>

class CWalkSwitchProfile;

/// Sends the requests of one walk to its switch, one at a time, and hears how they end. Deleting it drops the
/// request that is out.
class CMyNotifyWnd : public QObject {
public:
    static constexpr int MaxCommunityLength = 127;
    static constexpr int MaxContextLength = 255;

    using Listener = std::function<void(const CSnmp::Outcome&)>;

    CMyNotifyWnd(const CWalkSwitchProfile& profile, quint32 address, Listener listener);
    ~CMyNotifyWnd() override;

    /// Asks in a VLAN, unless that is empty. The listener is called later, also when nothing could be sent.
    void GetNext(SnmpVarBindList bindings, const QString& vlan);

protected:
    void customEvent(QEvent* event) override;

private:
    const quint32 m_address;
    const SnmpProtocolVersion m_version;
    const QByteArray m_community;
    const SNMPv3_PARAMS m_v3;
    const int m_timeoutSeconds;
    const int m_retries;
    const Listener m_listener;
};
