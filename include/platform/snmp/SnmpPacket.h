#pragma once

#include <platform/snmp/AsnAny.h>
#include <platform/snmp/Ipv4.h>

inline constexpr qsizetype MaxEngineIdLength = 32;

/// The version setting of a device, profile or credential, as it is stored and listed.
enum class SnmpVersion : quint16 { V1 = 0, V2c = 1, V3 = 2 };

/// The version number in a message.
enum class SnmpProtocolVersion { V1 = 0, V2c = 1, V3 = 3 };

/// A setting that is none of the three counts as SNMPv2c.
constexpr SnmpProtocolVersion GetSnmpProtocolVersion(SnmpVersion setting)
{
    if (setting == SnmpVersion::V1)
        return SnmpProtocolVersion::V1;
    return setting == SnmpVersion::V3 ? SnmpProtocolVersion::V3 : SnmpProtocolVersion::V2c;
}

enum class PduType : quint8 {
    Get = 0xA0,
    GetNext = 0xA1,
    Response = 0xA2,
    Set = 0xA3,
    TrapV1 = 0xA4,
    GetBulk = 0xA5,
    Inform = 0xA6,
    TrapV2 = 0xA7,
    Report = 0xA8,
};

enum class SnmpError : qint32 {
    NoError,
    TooBig,
    NoSuchName,
    BadValue,
    ReadOnly,
    GenErr,
    NoAccess,
    WrongType,
    WrongLength,
    WrongEncoding,
    WrongValue,
    NoCreation,
    InconsistentValue,
    ResourceUnavailable,
    CommitFailed,
    UndoFailed,
    AuthorizationError,
    NotWritable,
    InconsistentName,
};

/// What an SNMPv1 trap carries in front of its bindings.
struct SnmpV1Trap {
    static constexpr quint32 EnterpriseSpecific = 6;

    AsnObjectIdentifier enterprise{};
    quint32 agentAddress = 0; ///< Host order.
    quint32 generic = 0;
    quint32 specific = 0;
    quint32 timeStamp = 0;

    bool operator==(const SnmpV1Trap&) const = default;
};

/// A request, a reply or a trap.
struct SNMP_PACKET {
    PduType pduType = PduType::Get;
    SnmpProtocolVersion version = SnmpProtocolVersion::V1;
    QByteArray community{}; ///< Not used by SNMPv3, whose context name is in SNMPv3_PARAMS.
    SnmpEndpoint peer{};    ///< Where a request goes; where a reply or a trap came from.
    quint32 requestId = 0;
    SnmpError errorStatus = SnmpError::NoError;
    int errorIndex = 0; ///< Counted from 1, as the agent sent it: see FailedBinding().
    SnmpVarBindList bindings{};
    SnmpV1Trap trap{};

    /// The binding that the error index names, or null.
    const SnmpVarBind* FailedBinding() const
    {
        return errorIndex >= 1 && size_t(errorIndex) <= bindings.size() ? &bindings[errorIndex - 1] : nullptr;
    }

    bool operator==(const SNMP_PACKET&) const = default;
};
