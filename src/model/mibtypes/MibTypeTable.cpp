#include "model/mibtypes/MibTypeTable.h"

#include "model/mibtypes/Token.h"

MibType MibTypeOfToken(qint32 tokenCode)
{
    using enum TokenCode;
    switch (static_cast<TokenCode>(tokenCode)) {
    case Label:
        return MibType::UndecodedLabel;
    case Sequence:
        return MibType::TableEntry;
    case Of:
        return MibType::Table;
    case ObjectGroup:
        return MibType::ObjectGroup;
    case ModuleCompliance:
        return MibType::ModuleCompliance;
    case NotificationGroup:
        return MibType::NotificationGroup;
    case PhysAddress:
        return MibType::PhysAddress;
    case ModuleIdentity:
    case ObjectIdentity:
    case ObjectIdentifier:
        return MibType::ObjectIdentifier;
    case OctetString:
        return MibType::OctetString;
    case Integer:
    case UInteger32:
    case Integer32:
        return MibType::Integer;
    case NetworkAddress:
    case IpAddress:
        return MibType::IpAddress;
    case Counter:
    case Counter32:
        return MibType::Counter;
    case Gauge:
        return MibType::Gauge;
    case TimeTicks:
        return MibType::TimeTicks;
    case Null:
        return MibType::Null;
    case BitString:
    case Bits:
        return MibType::Bits;
    case Counter64:
        return MibType::Counter64;
    default:
        return MibType::None;
    }
}
