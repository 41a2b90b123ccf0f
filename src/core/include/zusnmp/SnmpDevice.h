#pragma once

#include <platform/snmp/SnmpPacket.h>
#include <platform/snmp/SnmpV3Settings.h>

/// What discovery tries on every address.
struct CSnmpCredentialElement {
    QString Name{};
    SnmpVersion SnmpVer = SnmpVersion::V1;
    QString Community{}; ///< For SNMPv3, the context name.
    SnmpV3Settings V3{};

    bool operator==(const CSnmpCredentialElement&) const = default;
};

/// A device that discovery found. Its texts come from the network.
struct CSnmpDevice {
    quint32 Address = 0; ///< Host order.
    QString SysName{};
    QString SysOid{};
    bool IfTable = false;
    QString Description{};
    CSnmpCredentialElement Credential{}; ///< The first that it answered.

    bool operator==(const CSnmpDevice&) const = default;
};
