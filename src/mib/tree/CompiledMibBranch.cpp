/*
 * Fills tree items from a compiled MIB, one level per call. ExpandSubtreeByPath finds the item's
 * storage and treats a file root apart from the items below it: a root also receives its
 * conventions and modules. ReadLevel turns one storage into sorted items, each keeping the further
 * name of its entry. Saving goes the other way, from the loaded items through nodes to a file.
 */
#include "mib/tree/CompiledMibBranch.h"

#include "core/NameRules.h"
#include "mib/tree/MibTreeItem.h"
#include "mib/tree/MibTreeModel.h"
#include "mib/tree/MibTreePaths.h"
#include "model/mibfiles/CompiledMibFile.h"

#include <zusnmp/MibTree.h>

#include <platform/mibmodel/TrapNode.h>
#include <platform/registry/RegistryKey.h>

#include <algorithm>

using Item = CompiledMibBranch::Item;

namespace {

/// Between the number and the label of an item.
constexpr auto NumberSeparator = " - ";

/// Objects by their sub-identifier, then forms, then traps by their number. The first name of an OID comes before its
/// further names, as an OID look-up gives the first.
bool IsListedBefore(const CompiledMibEntry& a, const CompiledMibEntry& b)
{
    const auto group = [](const MibEntry& entry) {
        return entry.kind == ItemKind::Trap ? 2 : entry.kind == ItemKind::Form ? 1 : 0;
    };
    if (group(a) != group(b))
        return group(a) < group(b);
    // The number is the text before the first separator: "3 - name" gives "3".
    const QString number = a.text.section(NumberSeparator, 0, 0);
    const QString otherNumber = b.text.section(NumberSeparator, 0, 0);
    // If neither number sorts before the other they count as equal, and the next rules decide.
    if (NameSortsBefore(number, otherNumber) || NameSortsBefore(otherNumber, number))
        return NameSortsBefore(number, otherNumber);
    if (a.furtherName.isEmpty() != b.furtherName.isEmpty())
        return a.furtherName.isEmpty();
    return NameSortsBefore(a.text, b.text);
}

QList<Item*> ReadLevel(const zuStream& storage)
{
    std::vector<CompiledMibEntry> entries = MibTreeModel::ReadCompiledLevel(storage);
    std::ranges::stable_sort(entries, IsListedBefore);

    QList<Item*> items;
    for (const CompiledMibEntry& entry : entries) {
        auto* item = new CMibTreeItem(entry.kind, entry.text, entry.data);
        item->m_storageName = entry.furtherName;
        items << item;
    }
    return items;
}

} // namespace

void CompiledMibBranch::ExpandSubtreeByPath(Item* item)
{
    // Existing children mean the level has been read, so an item must be emptied before it can be
    // read anew.
    if (!item || item->childCount() > 0 || !(m_tree.IsRootItem(item) || MibTreePaths::IsFolderItem(item)))
        return;
    const QString path = MibTreePaths::GetItemPath(item);
    const StoragePlace place = path.isEmpty() ? StoragePlace() : GetStorageByPath(path);
    if (!place)
        return;
    const auto reading = place.file->LockForReading();
    if (m_tree.IsRootItem(item)) {
        ExpandRoot(item, *place.storage);
        // The conventions come after the objects because Insert() appends by default.
        AddTCs(item, LoadTCs(*place.file));
        if (CRootNode* root = MibTreePaths::GetParentRootObj(item))
            root->m_modules = LoadMibModules(*place.file);
    } else {
        ExpandSubtree(item, *place.storage);
    }
}

void CompiledMibBranch::ExpandRoot(Item* root, const zuStream& mibTree)
{
    // A leading chain is shown as a single folder that carries its own copy of the chain's node;
    // without one, the entries of the top level go directly below the root.
    if (const auto chain = ReadLeadingChain(mibTree))
        m_tree.Insert(ItemKind::Folder, root, std::make_shared<CMibNode>(*chain));
    else
        root->addChildren(ReadLevel(mibTree));
}

void CompiledMibBranch::ExpandSubtree(Item* item, const zuStream& storage)
{
    item->addChildren(ReadLevel(storage));
    // Emptiness shows only after reading. The expand button then goes, and an item with data
    // becomes a MibObject, while one without data keeps its kind.
    if (item->childCount() == 0) {
        CMibTree::ItemHasNoChildren(item);
        if (CMibTree::HasData(item))
            CMibTree::SetKind(item, ItemKind::MibObject);
    }
}

void CompiledMibBranch::AddTCs(Item* root, CTextualConventionArray conventions)
{
    if (!conventions.empty() && RegistryKey::Tarvenor("MIB").GetInt("ShowTCs")) {
        QList<Item*> items;
        for (const CTextualConvention& convention : conventions) {
            items << new CMibTreeItem(ItemKind::Convention, convention.m_name,
                                      std::make_shared<CTextualConvention>(convention));
        }
        // Only the items are sorted; the array that the root receives keeps its order.
        std::ranges::stable_sort(items, NameSortsBefore, [](const Item* item) { return item->text(0); });
        m_tree.Insert(ItemKind::ConventionsFolder, root, ConventionsStorageName)->addChildren(items);
    }
    // The array is moved last, since the loop above copies from it. The root gets the conventions
    // even when they are not shown.
    if (CRootNode* data = MibTreePaths::GetParentRootObj(root))
        data->m_conventions = std::move(conventions);
}

bool CompiledMibBranch::SaveMibTreeToFile(const Item* root, const QString& path)
{
    // A null root gives false and writes nothing. The temporary nodes live until the write
    // returns.
    return root && WriteCompiledMib(*CMibTree::ToTreeNodes(root), path);
}
