#include <zusnmp/AlarmTrap.h>

#include <platform/app/Settings.h>
#include <platform/mibmodel/AlarmResponse.h>
#include <platform/snmp/Snmp.h>
#include <platform/system/Clock.h>

#include <cmath>
#include <limits>

namespace {

constexpr quint32 AlarmTrapNumber = 3;

AsnObjectIdentifier AlarmEnterprise()
{
    return {1, 3, 6, 1, 4, 1, static_cast<quint32>(Settings::EnterpriseNumber.Get()), 2, 1};
}

/// The two's-complement bits of the whole part. An expression may give what no integer holds.
AsnAny WholePart(double value)
{
    using Limits = std::numeric_limits<qint64>;
    constexpr double Beyond = -static_cast<double>(Limits::min());
    if (std::isnan(value))
        return AsnAny::Counter64(0);
    const qint64 whole = value >= Beyond ? Limits::max() : static_cast<qint64>(std::max(value, -Beyond));
    return AsnAny::Counter64(static_cast<quint64>(whole));
}

SnmpVarBindList AlarmBindings(const QString& enterprise, const QString& message, const AlarmTrapValues& alarm)
{
    const AsnAny columns[] = {
        AsnAny::Integer(alarm.alarmIndex),
        AsnAny::Integer(alarm.value > alarm.threshold ? 1 : 0),
        AsnAny::OctetString(message.toUtf8()),
        AsnAny::Integer(alarm.deviceId),
        AsnAny::IpAddress(alarm.deviceAddress),
        AsnAny::OctetString(alarm.deviceName.toUtf8()),
        AsnAny::OctetString(alarm.itemName.toUtf8()),
        WholePart(alarm.value),
        WholePart(alarm.threshold),
        AsnAny::Counter32(static_cast<quint32>(Clock::UnixTime())),
        AsnAny::Counter32(alarm.alarmCount),
    };
    SnmpVarBindList bindings;
    for (int column = 1; const AsnAny& value : columns)
        AlarmResponse_AddValue(bindings, QString("%1.2.1.%2.%3").arg(enterprise).arg(column++).arg(alarm.alarmIndex),
                               value);
    return bindings;
}

} // namespace

bool AlarmResponse_AddValue(SnmpVarBindList& bindings, const QString& oid, AsnAny value)
{
    std::optional<AsnObjectIdentifier> name = CSnmp::StringToOid(oid);
    if (!name || name->empty())
        return false;
    bindings.push_back({std::move(*name), std::move(value)});
    return true;
}

void AlarmResponse_SendTrap(const CAlarmResponse& response, const AlarmTrapValues& alarm)
{
    CSnmp* engine = CSnmp::m_pSnmpManager;
    if (!engine)
        return;

    const SnmpEndpoint destination{response.m_dwTrapAddress, static_cast<quint16>(response.m_nTrapPort)};
    const QByteArray community = response.m_strTrapCommunity.toUtf8();
    AsnObjectIdentifier identity = AlarmEnterprise();
    const SnmpVarBindList bindings = AlarmBindings(CSnmp::OidToString(identity), response.m_strTrapMessage, alarm);
    if (response.m_nTrapVersion == 0) {
        engine->Sendv1TrapPacket(destination, community, bindings, identity, SnmpV1Trap::EnterpriseSpecific,
                                 AlarmTrapNumber, engine->GetSysUpTime());
    } else {
        identity.push_back(AlarmTrapNumber);
        engine->Sendv2TrapPacket(destination, community, bindings, identity, engine->GetSysUpTime());
    }
}
