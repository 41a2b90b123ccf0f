#pragma once

#include <zusnmp/Export.h>

#include <cstddef>
#include <cstdint>

#pragma pack(push, 4)
struct tagOID_ENUM {
    std::int32_t value;
    char* label;
};
#pragma pack(pop)

/// What the pre-loaded MIBs say about an OID. It owns its texts, which are UTF-8, until ClearOidData().
struct tagOID_DATA {
    std::int32_t matchTrap;
    std::int32_t type;   ///< A MibType.
    std::int32_t access; ///< A MibAccess.
    std::int32_t enumCount;
    char* labelPath; ///< "iso.org.dod.internet.mgmt.mib-2.system.sysName"
    char* oid;       ///< The part that definitions cover.
    char* remainder; ///< The part behind it.
    char* typeText;
    char* accessText;
    char* description;
    tagOID_ENUM* enums; ///< In ascending order of value; null when there are none.
};

static_assert(sizeof(tagOID_ENUM) == 12);
static_assert(sizeof(tagOID_DATA) == 72 && offsetof(tagOID_DATA, labelPath) == 16);

enum class OidLookup : int { Loading = -1, NotFound = 0, Found = 1 };

/// Finds the longest start of a dotted OID that is defined. Only Found writes to the record. Safe from any thread.
ZUSNMP_EXPORT OidLookup GetOidData(const char* oid, tagOID_DATA* data);

ZUSNMP_EXPORT void ClearOidData(tagOID_DATA* data);
