/*
 * Turns the numeric codes of MIB types and access rights into names and ASN.1 tags, and reads
 * numbers from the start of display texts. One static table answers the type questions, so name,
 * tag and reverse lookup agree. A code outside the tables gets a fallback entry instead of an
 * error.
 */
#include <platform/mibmodel/MibTypes.h>

#include <QSet>

#include <algorithm>

namespace {

struct TypeInfo {
    MibType type;
    QString name;
    MibType travelsAs;
};

// Searches by value, so the table's order is free. The result refers to static data and stays
// valid; a type without a row gets "Unknown", which travels as Null.
const TypeInfo& InfoOf(MibType type)
{
    using enum MibType;
    static const TypeInfo types[] = {
        {Integer, "Integer", Integer},
        {OctetString, "OctetStr", OctetString},
        {Null, "Null", Null},
        {ObjectIdentifier, "ObjectID", ObjectIdentifier},
        {IpAddress, "IPAddress", IpAddress},
        {Counter, "Counter", Counter},
        {Gauge, "Gauge", Gauge},
        {TimeTicks, "TimeTicks", TimeTicks},
        {Opaque, "Opaque", Opaque},
        {Counter64, "Counter64", Counter64},
        {Bits, "Bits", OctetString},
        {PhysAddress, "PhysAddress", OctetString},
        {UndecodedLabel, "Label", Null},
        {TableEntry, "Sequence", Null},
        {Table, "SequenceOf", Null},
        {ObjectGroup, "ObjectGroup", Null},
        {ModuleCompliance, "ModuleCompliance", Null},
        {NotificationGroup, "NotificationGroup", Null},
    };
    static const TypeInfo unknown{None, "Unknown", Null};
    const auto found = std::ranges::find(types, type, &TypeInfo::type);
    return found == std::end(types) ? unknown : *found;
}

struct AccessNames {
    QString brief;
    QString full;
};

const AccessNames& NamesOf(MibAccess access)
{
    static const AccessNames names[] = {{"RO", "read-only"},  {"RW", "read-write"},  {"NA", "not-accessible"},
                                        {"WO", "write-only"}, {"RC", "read-create"}, {"?", "unknown"}};
    // The position in the table is the enumeration's value, so the order must match. Larger
    // values, and negative ones after the cast, end at the last entry, "?".
    return names[std::min(static_cast<size_t>(access), std::size(names) - 1)];
}

/// The conventions whose DISPLAY-HINT shows every octet as hexadecimal digits ("1x:", "2x:", "4x-2x-2x-1x1x-6x").
const QSet<QString>& HexadecimalConventions()
{
    static const QSet<QString> names{
        "AtmAddr",
        "CapwapBaseStationIdTC",
        "CapwapBaseWtpIdTC",
        "IANAbfdSessAuthenticationKeyTC",
        "InetAddressIPv6",
        "InetAddressIPv6z",
        "IpoaAtmAddr",
        "Ipv6Address",
        "Ipv6AddressIfIdentifier",
        "Ipv6AddressIfIdentifierTC",
        "Ipv6AddressPrefix",
        "MacAddress",
        "MacAddressNC",
        "MplsLpsFpathPath",
        "OptMacAddr",
        "PhysAddress",
        "RbridgeAddress",
        "SMDSAddress",
        "SnmpIPXAddress",
        "SnmpOSIAddress",
        "SnmpTLSFingerprint",
        "SourceRoute",
        "UUID",
        "UUIDorZero",
        "VirtualMachineList",
    };
    return names;
}

// Counts only ASCII digits. The result is a view into `text`, which must outlive it.
QStringView LeadingDigits(const QString& text)
{
    return {text.begin(), std::ranges::find_if(text, [](QChar c) { return c < u'0' || c > u'9'; })};
}

} // namespace

QString MibTypeToString(MibType type)
{
    return InfoOf(type).name;
}

QString MibAccessToString(MibAccess access)
{
    return NamesOf(access).brief;
}

QString MibAccessToExtString(MibAccess access)
{
    return NamesOf(access).full;
}

quint8 MibTypeToAsnTag(MibType type)
{
    return static_cast<quint8>(InfoOf(type).travelsAs);
}

MibType AsnTagToMibType(quint8 tag)
{
    const auto type = static_cast<MibType>(tag);
    // Only a type that travels as itself is a tag: Bits travels as OctetString, so its own value
    // gives None, as does a value without a row.
    return InfoOf(type).travelsAs == type ? type : MibType::None;
}

bool HasHexadecimalDisplay(MibType type, const QString& convention)
{
    return type == MibType::PhysAddress || HexadecimalConventions().contains(convention);
}

bool SortsAsNumber(const QString& text)
{
    const qsizetype digits = LeadingDigits(text).size();
    // "12" and "12 - name" qualify; "12a", "-1" and an empty text do not.
    return digits > 0 && (digits == text.size() || QStringView(text).sliced(digits).startsWith(u" - "));
}

quint64 LeadingNumber(const QString& text)
{
    // Without leading digits, or when they overflow 64 bits, the result is 0.
    return LeadingDigits(text).toULongLong();
}
