#pragma once

#include "tools/walk/PackedRecords.h"

#include <set>

/// The OIDs that a walk has met, to tell a repetition. Agents list their objects in order, nearly all of them always,
/// so an OID after all the others is only added to a sorted list of packed bytes; the few that come out of order are
/// kept beside it.
class WalkedOids {
public:
    /// False when `oid` was met before.
    bool Insert(const AsnObjectIdentifier& oid);

private:
    bool InOrder(std::string_view oid) const;

    PackedRecords m_ascending; ///< Each after those before it.
    std::set<std::string, std::less<>> m_outOfOrder;
};
