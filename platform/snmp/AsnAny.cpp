#include <platform/snmp/AsnAny.h>

#include <QtEndian>

#include <algorithm>

namespace {

template <typename T, typename Variant>
T ValueOrDefault(const Variant& content)
{
    const T* value = std::get_if<T>(&content);
    return value ? *value : T{};
}

} // namespace

bool OidStartsWith(const AsnObjectIdentifier& oid, const AsnObjectIdentifier& prefix)
{
    return oid.size() >= prefix.size() && std::equal(prefix.begin(), prefix.end(), oid.begin());
}

AsnAny AsnAny::IpAddress(quint32 address)
{
    QByteArray bytes(sizeof address, '\0');
    qToBigEndian(address, bytes.data());
    return Octets(AsnType::IpAddress, bytes);
}

bool AsnAny::IsMalformed() const
{
    constexpr qsizetype AddressSize = sizeof(quint32);
    switch (m_type) {
    case AsnType::Integer:
    case AsnType::Counter32:
    case AsnType::Gauge32:
    case AsnType::TimeTicks:
    case AsnType::Counter64:
    case AsnType::UInteger32:
        return !IsNumber();
    case AsnType::IpAddress:
        return Bytes().size() != AddressSize;
    default:
        return false;
    }
}

quint64 AsnAny::ToUInt64() const
{
    return ValueOrDefault<quint64>(m_content);
}

QByteArray AsnAny::Bytes() const
{
    return ValueOrDefault<QByteArray>(m_content);
}

AsnObjectIdentifier AsnAny::Oid() const
{
    return ValueOrDefault<AsnObjectIdentifier>(m_content);
}
