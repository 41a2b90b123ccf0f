/*
 * Defines how a walk profile is stored: the file that holds the profiles and the layout of a
 * record.
 */
#include "tools/walk/WalkProfile.h"

const ArchiveClass CWalkProfile::Class = ArchiveClass::Of<CWalkProfile>("CWalkProfile", 2);

ProfileFile CWalkProfile::File()
{
    return ProfileFile("WalkProfiles.dat");
}

void CWalkProfile::Serialize(CArchive& archive)
{
    // Reading and writing share this sequence, so changing its order changes the record's format.
    archive.ExchangeAs<quint16>(m_version);
    archive.Exchange(m_initialOid, m_address);
    SerializeProtected(archive, m_community);
    archive.Exchange(m_comment);
    SerializeProfileSecurity(archive, archive.GetObjectSchema(Class.schema), m_v3);
}

QString CWalkProfile::DeviceText() const
{
    return QString("%1 (%2)").arg(m_name, m_address);
}
