/*
 * Reads compiled MIB files one after another and merges them into a single tree of objects and
 * traps. LoadMicTree() recurses along the stored folders: a trap becomes a leaf, while an object
 * becomes the parent of what its folder holds. What is already in the tree wins, so the order of
 * the names decides between files that define the same thing. `stop` is checked at each file and
 * element, and raising it leaves the tree partly filled.
 */
#include <zusnmp/Preload.h>

#include "core/Paths.h"
#include "mib/tree/RequestTree.h"
#include "mibcompiler/preload/PreloadedMibs.h"
#include "model/mibfiles/CompiledMibFile.h"

#include <platform/system/Files.h>
#include <zusnmp/MibFiles.h>

#include <algorithm>

namespace {

// The tree keeps no descriptions, which would be most of its size.

void MergeTrap(LTreeNode& parent, CTrapNode trap, TrapMap* traps)
{
    // The map takes its copy before the description is cleared below, so the description survives
    // only there. A key already present keeps its first trap.
    if (traps)
        traps->try_emplace(trap.Key(), trap);
    const bool known = std::ranges::any_of(parent.m_children, [&](const auto& child) {
        return child->m_kind == ItemKind::Trap && child->template Data<CTrapNode>()->m_specific == trap.m_specific;
    });
    trap.m_description.Clear();
    if (!known)
        parent.AddChild(ItemKind::Trap, {}, std::make_shared<CTrapNode>(std::move(trap)));
}

LTreeNode& MergeObject(LTreeNode& parent, CMibNode object)
{
    // The known node is returned, not replaced, so the children from a second file join those from
    // the first.
    if (LTreeNode* known = FindTreeNodeBySubId(parent, object.m_subId))
        return *known;
    object.m_description.Clear();
    return parent.AddChild(ItemKind::Folder, {}, std::make_shared<CMibNode>(std::move(object)));
}

LTreeNode& MergeObjectOrChain(LTreeNode& parent, const CMibNode& object)
{
    // An object with a dot in m_oid is split into a chain; each link is merged below the one
    // before, and the last becomes the parent for the children.
    if (!object.m_oid.contains(u'.'))
        return MergeObject(parent, object);
    LTreeNode* link = &parent;
    for (const CMibNode& placeholder : SplitChain(object))
        link = &MergeObject(*link, placeholder);
    return *link;
}

void LoadMicTree(LTreeNode& parent, const std::vector<zuStreamPtr>& elements, TrapMap* traps)
{
    for (const zuStreamPtr& storage : elements) {
        if (PreloadedMibs::Get().stop)
            return;
        if (!storage->IsFolder())
            continue;
        const std::vector<zuStreamPtr> children = storage->Children();
        const std::optional<MibEntry> entry = ReadMibEntry(*storage, children);
        const CItemData* data = entry ? entry->data.get() : nullptr;
        if (const auto* trap = dynamic_cast<const CTrapNode*>(data))
            MergeTrap(parent, *trap, traps);
        else if (const auto* object = dynamic_cast<const CMibNode*>(data))
            LoadMicTree(MergeObjectOrChain(parent, *object), children, traps);
    }
}

void PreloadMicFile(LTreeNode& top, const QString& path, TrapMap* traps)
{
    const zuStoragePtr file = OpenMic(Files::Resolve(path));
    // A file that does not open is skipped, and the remaining ones still load.
    if (!file)
        return;
    const auto lock = file->LockForReading();
    if (const zuStreamPtr tree = file->OpenStream(MibTreeStorageName))
        LoadMicTree(top, tree->Children(), traps);
}

} // namespace

void PreLoadMicFiles(LTreeNode& top, const QString& folder, const QStringList& names, TrapMap* traps)
{
    DestroyMicNodes(top);
    for (const QString& name : names) {
        if (!PreloadedMibs::Get().stop)
            PreloadMicFile(top, CombinePath(folder, name + ".MIC"), traps);
    }
}

void DestroyMicNodes(LTreeNode& node)
{
    node.m_data.reset();
    node.m_children.clear();
}
