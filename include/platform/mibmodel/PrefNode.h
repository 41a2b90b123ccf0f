#pragma once

#include <platform/archive/Archive.h>
#include <platform/mibmodel/LTreeNode.h>

#include <optional>

/// The settings of a compiled MIB or a device type.
class CPrefNode : public CSerializable {
public:
    static const ArchiveClass Class;

    /// A record that does not load leaves the object as it was.
    bool Load(zuStream& stream);
    void Save(zuStream& stream) const;

    /// Loads the settings of an open file; false when it has none.
    bool LoadFileProperties(const zuStream& file);

    const ArchiveClass& GetArchiveClass() const override { return Class; }
    void Serialize(CArchive& archive) override;

    /// The fields of both stored forms, for a FieldExchange. The lock takes a byte in the stream form, which puts a
    /// version in front of the fields, and 32 bits in the archive form.
    template <typename Exchange, typename Settings>
    static void ExchangeFields(Exchange& io, Settings& settings);

    bool m_locked = false;
    QString m_author;
    QString m_description;
};

/// The names of the two streams, in a file's top folder.
inline const QString SettingsStreamName = QStringLiteral("Settings");
inline const QString SubtypesStreamName = QStringLiteral("Subtypes");

/// Each is empty when the file lacks it or it is damaged.
struct SettingsAndSubtypes {
    std::optional<CPrefNode> settings;
    std::unique_ptr<LTreeNode> subtypes;
};

SettingsAndSubtypes GetSettingsAndSubtypes(const zuStream& file);

/// Without subtypes, those that the file has stay. The caller commits.
bool SaveSettingsAndSubtypes(zuStream& file, const CPrefNode& settings, const LTreeNode* subtypes = nullptr);
