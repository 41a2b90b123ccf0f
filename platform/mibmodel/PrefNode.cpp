/*
 * Stores a MIB's settings either as a versioned record in a named stream or through an archive,
 * both from one field list. The settings and the subtype tree have separate streams in the same
 * file.
 */
#include <platform/mibmodel/PrefNode.h>

#include "mibmodel/Record.h"

const ArchiveClass CPrefNode::Class = ArchiveClass::Of<CPrefNode>("CPrefNode", 1);

// The order of the fields here is their order in storage.
template <typename Exchange, typename Settings>
void CPrefNode::ExchangeFields(Exchange& io, Settings& settings)
{
    io.template FormAs<quint8, qint32>(settings.m_locked);
    io(settings.m_author, settings.m_description);
}

bool CPrefNode::Load(zuStream& stream)
{
    // Reads into a fresh object first, so a failed load leaves this one unchanged.
    return Record::LoadExchanged(stream, *this);
}

void CPrefNode::Save(zuStream& stream) const
{
    Record::SaveExchanged(stream, *this);
}

bool CPrefNode::LoadFileProperties(const zuStream& file)
{
    const zuStreamPtr stream = file.OpenStream(SettingsStreamName);
    return stream && Load(*stream);
}

void CPrefNode::Serialize(CArchive& archive)
{
    ExchangeInArchive(archive, *this);
}

SettingsAndSubtypes GetSettingsAndSubtypes(const zuStream& file)
{
    // Each part is filled on its own: unreadable settings do not keep the subtypes from being
    // loaded.
    SettingsAndSubtypes result;
    if (CPrefNode settings; settings.LoadFileProperties(file))
        result.settings = std::move(settings);
    if (const zuStreamPtr stream = file.OpenStream(SubtypesStreamName))
        result.subtypes = LoadTree(*stream);
    return result;
}

bool SaveSettingsAndSubtypes(zuStream& file, const CPrefNode& settings, const LTreeNode* subtypes)
{
    const auto write = [&](const QString& name, auto save) {
        const zuStreamPtr stream = file.CreateStream(name);
        if (stream)
            save(*stream);
        return stream && stream->Good();
    };
    // Subtypes are written only after the settings succeeded; a null tree creates no stream and
    // counts as success.
    return write(SettingsStreamName, [&](zuStream& stream) { settings.Save(stream); }) &&
           (!subtypes || write(SubtypesStreamName, [&](zuStream& stream) { SaveTree(stream, *subtypes); }));
}
