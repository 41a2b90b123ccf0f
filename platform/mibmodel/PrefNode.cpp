#include <platform/mibmodel/PrefNode.h>

#include "mibmodel/Record.h"

namespace {

constexpr auto PrefNodeFields = [](auto& node, auto visit) { visit(node.m_locked, node.m_author, node.m_description); };

} // namespace

const ArchiveClass CPrefNode::Class = ArchiveClass::Of<CPrefNode>("CPrefNode", 1);

bool CPrefNode::Load(zuStream& stream)
{
    return Record::Load(stream, *this, PrefNodeFields);
}

void CPrefNode::Save(zuStream& stream) const
{
    Record::Save(stream, *this, PrefNodeFields);
}

bool CPrefNode::LoadFileProperties(const zuStream& file)
{
    const zuStreamPtr stream = file.OpenStream(SettingsStreamName);
    return stream && Load(*stream);
}

void CPrefNode::Serialize(CArchive& archive)
{
    archive.ExchangeAs<qint32>(m_locked);
    archive.Exchange(m_author, m_description);
}

SettingsAndSubtypes GetSettingsAndSubtypes(const zuStream& file)
{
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
    return write(SettingsStreamName, [&](zuStream& stream) { settings.Save(stream); }) &&
           (!subtypes || write(SubtypesStreamName, [&](zuStream& stream) { SaveTree(stream, *subtypes); }));
}
