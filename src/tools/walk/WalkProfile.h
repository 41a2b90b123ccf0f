#pragma once

#include "tools/profiles/ProfileFile.h"

#include <platform/snmp/SnmpPacket.h>

/// A device for the MIB walk, and the OID at which its walk starts.
class CWalkProfile : public CSerializable {
public:
    static const ArchiveClass Class;

    /// "WalkProfiles.dat"
    static ProfileFile File();

    const ArchiveClass& GetArchiveClass() const override { return Class; }
    void Serialize(CArchive& archive) override;

    /// "Router (192.0.2.1)"
    QString DeviceText() const;

    QString m_name; ///< That of its stream; not in the record.
    QString m_initialOid;
    QString m_address;
    QString m_community; ///< For SNMPv3, the context name.
    QString m_comment;
    SnmpVersion m_version = SnmpVersion::V1;
    SnmpV3Settings m_v3;
};

using CWalkProfileArray = std::vector<CWalkProfile>;
