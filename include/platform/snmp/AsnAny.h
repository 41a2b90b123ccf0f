#pragma once

#include <QByteArray>

#include <variant>
#include <vector>

/// The sub-identifiers of an OID. They compare in the order in which an agent walks them.
using AsnObjectIdentifier = std::vector<quint32>;

/// Whether `oid` is `prefix` or lies below it.
bool OidStartsWith(const AsnObjectIdentifier& oid, const AsnObjectIdentifier& prefix);

/// A value's tag on the wire. The type code of a MIB object is the same number: `AsnType(code)`.
enum class AsnType : quint8 {
    Integer = 2,
    BitString = 3,
    OctetString = 4,
    Null = 5,
    ObjectIdentifier = 6,
    IpAddress = 64,
    Counter32 = 65,
    Gauge32 = 66,
    TimeTicks = 67,
    Opaque = 68,
    Counter64 = 70,
    UInteger32 = 71,
    NoSuchObject = 128,
    NoSuchInstance = 129,
    EndOfMibView = 130,
};

/// One SNMP value; NULL by default.
class AsnAny {
public:
    AsnAny() = default;

    static AsnAny Integer(qint32 number) { return {AsnType::Integer, quint64(qint64(number))}; }
    static AsnAny Counter32(quint32 number) { return {AsnType::Counter32, quint64(number)}; }
    static AsnAny Gauge32(quint32 number) { return {AsnType::Gauge32, quint64(number)}; }
    static AsnAny TimeTicks(quint32 number) { return {AsnType::TimeTicks, quint64(number)}; }
    static AsnAny Counter64(quint64 number) { return {AsnType::Counter64, number}; }
    static AsnAny OctetString(QByteArray bytes) { return {AsnType::OctetString, std::move(bytes)}; }
    static AsnAny ObjectIdentifier(AsnObjectIdentifier oid) { return {AsnType::ObjectIdentifier, std::move(oid)}; }

    /// From an address in host order.
    static AsnAny IpAddress(quint32 address);

    /// A value of any of the unsigned types.
    static AsnAny Unsigned(AsnType type, quint64 number) { return {type, number}; }

    /// A value that is a string of bytes: also Opaque, IpAddress and the tags that have no name here.
    static AsnAny Octets(AsnType type, QByteArray bytes) { return {type, std::move(bytes)}; }

    /// NULL, or one of the three exceptions.
    static AsnAny Empty(AsnType type) { return {type, std::monostate{}}; }

    AsnType Type() const { return m_type; }

    /// noSuchObject, noSuchInstance or endOfMibView.
    bool IsException() const { return m_type >= AsnType::NoSuchObject && m_type <= AsnType::EndOfMibView; }
    bool IsNumber() const { return std::holds_alternative<quint64>(m_content); }

    /// A number too long for its type, or an IpAddress of other than four bytes, as it came: Bytes() has its content.
    bool IsMalformed() const;

    /// The number's 64 bits, an INTEGER sign-extended. These give zero or nothing for a value of another kind.
    quint64 ToUInt64() const;
    qint64 ToInt64() const { return qint64(ToUInt64()); }
    double ToDouble() const { return m_type == AsnType::Integer ? double(ToInt64()) : double(ToUInt64()); }
    QByteArray Bytes() const;
    AsnObjectIdentifier Oid() const;

    bool operator==(const AsnAny&) const = default;

private:
    using Content = std::variant<std::monostate, quint64, QByteArray, AsnObjectIdentifier>;

    AsnAny(AsnType type, Content content) : m_type(type), m_content(std::move(content)) {}

    AsnType m_type = AsnType::Null;
    Content m_content;
};

struct SnmpVarBind {
    AsnObjectIdentifier name;
    AsnAny value{};

    bool operator==(const SnmpVarBind&) const = default;
};

using SnmpVarBindList = std::vector<SnmpVarBind>;
