#pragma once

#include <platform/archive/Archive.h>
#include <platform/snmp/SnmpPacket.h>
#include <platform/snmp/SnmpV3Settings.h>
#include <zusnmp/Export.h>

/// A switch for the switch walk: where it is, how to talk to it, and how the console shows its stations.
class ZUSNMP_EXPORT CWalkSwitchProfile : public CSerializable {
public:
    static const ArchiveClass Class;

    /// The host value that names no interface.
    static constexpr qint32 NoHostValue = -1;

    const ArchiveClass& GetArchiveClass() const override { return Class; }
    void Serialize(CArchive& archive) override;

    SNMPv3_PARAMS InitSNMPv3Params() const { return m_v3.InitSNMPv3Params(m_community); }

    /// The SNMPv3 settings take no part.
    bool operator==(const CWalkSwitchProfile& other) const;

    QString m_name;
    QString m_aliasList;
    QString m_address;
    QString m_community; ///< For SNMPv3, the context name.
    SnmpVersion m_version = SnmpVersion::V1;
    SnmpV3Settings m_v3;

    // The module only keeps these for the console.
    qint32 m_hostValue = NoHostValue; ///< The ifIndex of the uplink, whose stations are left out.
    quint32 m_hostPeriod = 15;        ///< The minutes after which the switch is walked again.
    bool m_hostPeriodOn = false;
};
