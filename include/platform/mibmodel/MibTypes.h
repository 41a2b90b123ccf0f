#pragma once

#include <QString>

/// The syntax of a MIB object. The numbers are stored; those below Bits are the tags of SNMP values.
enum class MibType : quint8 {
    Integer = 2,
    OctetString = 4,
    Null = 5,
    ObjectIdentifier = 6, ///< Also a node that only has a place in the OID tree.
    IpAddress = 64,
    Counter = 65,
    Gauge = 66,
    TimeTicks = 67,
    Opaque = 68,
    Counter64 = 70,
    Bits = 96,
    PhysAddress = 97,
    UndecodedLabel = 100, ///< The source named a type that the compiler did not know.
    TableEntry = 101,
    Table = 102,
    ObjectGroup = 103,
    ModuleCompliance = 105,
    NotificationGroup = 108,
    None = 255,
};

enum class MibAccess : quint8 { ReadOnly = 0, ReadWrite = 1, NotAccessible = 2, WriteOnly = 3, ReadCreate = 4 };

/// "Integer", "OctetStr", ...
QString MibTypeToString(MibType type);

/// "RO", "RW", ...
QString MibAccessToString(MibAccess access);

/// "read-only", "read-write", ...
QString MibAccessToExtString(MibAccess access);

/// The tag with which a value of the type travels; that of NULL for a type that has no values.
quint8 MibTypeToAsnTag(MibType type);

/// None for a tag that no object can have.
MibType AsnTagToMibType(quint8 tag);

constexpr bool IsWritable(MibAccess access)
{
    return access != MibAccess::ReadOnly && access != MibAccess::NotAccessible;
}

/// Whether the bytes of an object's value are shown in hexadecimal whatever they hold: those of a PhysAddress, and of
/// the textual conventions of the standard MIBs whose display hint is hexadecimal (MacAddress, Ipv6Address, UUID, ...).
bool HasHexadecimalDisplay(MibType type, const QString& convention);

/// Whether a text sorts as a number: it is a decimal number, or the text of a MIB item ("12", "12 - ifInErrors").
bool SortsAsNumber(const QString& text);

/// The decimal number with which a text begins; 0 when it begins with none.
quint64 LeadingNumber(const QString& text);
