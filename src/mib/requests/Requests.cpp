/*
 * Turns the storages of a device type file into a tree of nodes. LoadRequests adds the DeviceType
 * node and hands the inner storage to LoadStorage, which recurses with one shared RequestFilter.
 * Content comes from the LoadRequest overload that takes a stream; the other overload goes through
 * CRqLoader, which calls the first for each stream it finds.
 */
#include <zusnmp/Requests.h>

#include "core/Paths.h"
#include "mib/requests/RqLoader.h"
#include "model/mibfiles/CompiledMibFile.h"
#include "model/mibfiles/DeviceTypeFile.h"

#include <zusnmp/AgentNode.h>
#include <zusnmp/Documents.h>
#include <zusnmp/MibFiles.h>

#include <algorithm>

namespace {

struct RequestFilter {
    QStringList parts; ///< The device's subtype, from the top down.
    bool loadAll;
    const LTreeNode* subtypes;

    /// A folder is left out when it is that of another subtype than the device's.
    bool Passes(const LTreeNode& parent, const QString& name) const
    {
        QStringList path{name};
        // The path starts below the nearest ancestor that is not a plain Folder, so the top-level
        // folder's own name takes no part in the match.
        for (const LTreeNode* folder = &parent; folder->m_kind == ItemKind::Folder; folder = folder->m_parent)
            path.prepend(folder->m_name);

        const LTreeNode* level = subtypes;
        // Only the depth that both paths share is compared. With parts A, B and subtypes A/B, A/C
        // and D, the folders A and A/B pass, D fails at i = 0 and A/C at i = 1. A name that is no
        // subtype passes at once, as does every folder when parts is empty.
        for (qsizetype i = 0; level && i < std::min(path.size(), parts.size()); ++i) {
            const auto subtype = std::ranges::find(level->m_children, path[i], &LTreeNode::m_name);
            if (subtype == level->m_children.end())
                return true;
            if (parts[i] != path[i])
                return false;
            level = subtype->get();
        }
        return true;
    }
};

void LoadStorage(LTreeNode& node, const zuStream& storage, const RequestFilter& filter)
{
    const bool isRoot = node.m_kind == ItemKind::DeviceType;
    const bool withContent = filter.loadAll || node.m_kind == ItemKind::Trap || node.m_kind == ItemKind::Expression;
    for (const zuStreamPtr& element : storage.Children()) {
        if (!element->IsFolder()) {
            if (withContent && !isRoot)
                LoadRequest(node, *element);
        } else if (const auto name = ParseRequestStorageName(element->Name(), isRoot)) {
            // A rejected folder is skipped with all that lies below it.
            if (name->kind != ItemKind::Folder || filter.Passes(node, name->text))
                LoadStorage(node.AddChild(name->kind, name->text), *element, filter);
        }
    }
}

bool LiesInTables(const LTreeNode* node)
{
    while (node && node->m_kind != ItemKind::TablesFolder)
        node = node->m_parent;
    return node != nullptr;
}

} // namespace

bool LoadRequests(LTreeNode& root, const QString& text, bool loadAll)
{
    const auto [path, subPath] = SplitFileAndPlace(text);
    const zuStoragePtr file = OpenMir(path);
    if (!file)
        return false;
    const auto reading = file->LockForReading();
    const zuStreamPtr inner = FindStorageByName(*file);
    // A file without the inner storage still counts as opened, but root gets no child.
    if (!inner)
        return true;

    const auto* device = root.Data<CAgentNode>();
    const auto data = ReadRootNode(*file, device && !device->m_deviceType.isEmpty() ? device->m_deviceType : path);
    LTreeNode& deviceType = root.AddChild(ItemKind::DeviceType, inner->Name(), data);
    LoadStorage(deviceType, *inner, {subPath.split(u'/', Qt::SkipEmptyParts), loadAll, data->m_subtypes.get()});

    constexpr ItemKind Expressions = ItemKind::ExpressionsFolder;
    if (std::ranges::count(deviceType.m_children, Expressions, &LTreeNode::m_kind) == 0)
        deviceType.AddChild(Expressions, TopFolderName(Expressions));
    return true;
}

bool LoadRequest(LTreeNode& node, zuStream& stream)
{
    RequestStream content = ReadRequestStream(stream);
    // The flag is only raised here, never cleared, and must be set before the data is moved away.
    if (auto* object = dynamic_cast<CMibNode*>(content.data.get()))
        object->m_tableColumn |= LiesInTables(&node);

    if (content.isRecord) {
        node.m_kind = content.kind;
        node.m_data = std::move(content.data);
    } else {
        node.AddChild(content.kind, stream.Name().mid(content.kind == ItemKind::Trap ? 1 : 0), std::move(content.data));
    }
    return !content.damaged;
}

bool LoadRequest(LTreeNode& node)
{
    // Data or a single child counts as loaded, so the file is not read again.
    return node.m_data || !node.m_children.empty() || CRqLoader::LoadRequestObjects(node);
}

void DestroyRequestsEx(LTreeNode& node)
{
    node.m_data.reset();
    node.m_children.clear();
}
