/*
 * Defines how a switch profile is stored in an archive and when two profiles count as equal.
 */
#include <zusnmp/WalkSwitchProfile.h>

#include "tools/profiles/ProfileFile.h"

#include <tuple>

const ArchiveClass CWalkSwitchProfile::Class = ArchiveClass::Of<CWalkSwitchProfile>("CWalkSwitchProfile", 2);

void CWalkSwitchProfile::Serialize(CArchive& archive)
{
    // The order and the widths are the stored format, 16 bits for the version and 32 for the flag.
    // Moving or resizing a field would misread profiles that are already stored.
    archive.ExchangeAs<quint16>(m_version);
    archive.Exchange(m_aliasList, m_address);
    SerializeProtected(archive, m_community);
    archive.Exchange(m_name, m_hostPeriod);
    archive.ExchangeAs<quint32>(m_hostPeriodOn);
    archive.Exchange(m_hostValue);
    SerializeProfileSecurity(archive, archive.GetObjectSchema(Class.schema), m_v3);
}

bool CWalkSwitchProfile::operator==(const CWalkSwitchProfile& other) const
{
    // std::tie holds references, so nothing is copied, and one list serves both sides.
    const auto compared = [](const CWalkSwitchProfile& profile) {
        return std::tie(profile.m_name, profile.m_address, profile.m_community, profile.m_version, profile.m_aliasList,
                        profile.m_hostValue, profile.m_hostPeriod, profile.m_hostPeriodOn);
    };
    return compared(*this) == compared(other);
}
