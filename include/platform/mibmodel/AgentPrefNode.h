#pragma once

#include <platform/archive/Archive.h>

/// The stream that holds a CAgentPrefNode.
inline const QString AgentVersionStream = QStringLiteral("__Version__");

/// The record that tells the version of a file of devices.
class CAgentPrefNode : public CSerializable {
public:
    static const ArchiveClass Class;

    explicit CAgentPrefNode(qint32 version = 0) : m_version(version) {}

    const ArchiveClass& GetArchiveClass() const override { return Class; }
    void Serialize(CArchive& archive) override;

    qint32 m_version;
};
