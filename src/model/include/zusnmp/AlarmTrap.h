#pragma once

#include <platform/snmp/AsnAny.h>
#include <zusnmp/Export.h>

#include <QString>

class CAlarmResponse;

/// What the trap of an alarm tells its receiver, besides the response's message and the time.
struct AlarmTrapValues {
    qint32 alarmIndex = 0; ///< The instance of all bindings.
    qint32 deviceId = 0;
    quint32 deviceAddress = 0; ///< IPv4, in host order.
    QString deviceName{};
    QString itemName{};
    double value = 0;
    double threshold = 0;
    quint32 alarmCount = 0;
};

/// Sends the alarm to the response's trap destination, below the enterprise number of the settings. Nothing is sent
/// without the shared engine.
ZUSNMP_EXPORT void AlarmResponse_SendTrap(const CAlarmResponse& response, const AlarmTrapValues& alarm);

/// Appends a binding. False, with the list unchanged, when the text is no OID.
ZUSNMP_EXPORT bool AlarmResponse_AddValue(SnmpVarBindList& bindings, const QString& oid, AsnAny value);
