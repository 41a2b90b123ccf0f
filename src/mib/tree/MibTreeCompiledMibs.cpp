/*
 * Turns the storages of a compiled MIB file into tree items, and fits the results of a walk into
 * such a tree. ExpandSubtreeByPath finds the storage behind an item and adds one level; at a root
 * it also takes in the conventions and modules. InsertWalkItem builds branches from numeric OIDs
 * with unnamed placeholders, and MergeMibObjects later gives the items the definitions from a
 * storage. The walk look-up is a binary search, so children must stay sorted by their leading
 * number.
 */
#include <zusnmp/MibTree.h>

#include "mib/tree/MibTreeItem.h"
#include "model/mibfiles/CompiledMibFile.h"

#include <platform/mibmodel/TrapNode.h>
#include <platform/registry/RegistryKey.h>

#include <algorithm>
#include <numeric>

using Item = CMibTree::Item;

namespace {

/// Objects by their sub-identifier, then forms, then traps by their number.
bool IsListedBefore(const MibEntry& a, const MibEntry& b)
{
    const auto group = [](const MibEntry& entry) {
        return entry.kind == ItemKind::Trap ? 2 : entry.kind == ItemKind::Form ? 1 : 0;
    };
    // The group decides first, so a trap numbered 1 still comes after an object numbered 900.
    return group(a) != group(b) ? group(a) < group(b) : SortsBefore(a.text, b.text);
}

// The items returned have no parent yet, so the caller must add them to one to have them deleted.
// Elements that are not folders or give no entry are left out.
QList<Item*> ReadLevel(const zuStream& storage)
{
    std::vector<std::pair<MibEntry, QString>> entries;
    for (const zuStreamPtr& element : storage.Children()) {
        if (auto entry = element->IsFolder() ? ReadMibEntry(*element) : std::nullopt)
            entries.emplace_back(std::move(*entry), element->Name());
    }
    // Stable, so entries that compare equal keep their order in the storage.
    std::ranges::stable_sort(entries, IsListedBefore, [](const auto& entry) -> const MibEntry& { return entry.first; });

    QList<Item*> items;
    for (const auto& [entry, name] : entries) {
        auto* item = new CMibTreeItem(entry.kind, entry.text, entry.data);
        if (IsFurtherObjectName(name))
            item->m_storageName = name;
        items << item;
    }
    return items;
}

/// Where the child with that sub-identifier is or belongs. A column of a table may have thousands.
int WalkPosition(const Item& parent, quint32 subId)
{
    // Searches for the first child not below subId. For 5 among 1, 3 and 7, the middle is 3, so
    // first becomes 2; then 7 is not below 5, so end becomes 2 and 2 is returned. The result can
    // equal the child count, so callers check it before using the child.
    int first = 0;
    for (int end = parent.childCount(); first < end;) {
        const int middle = std::midpoint(first, end);
        if (LeadingNumber(parent.child(middle)->text(0)) < quint64{subId})
            first = middle + 1;
        else
            end = middle;
    }
    return first;
}

void MergeThisNode(CMibNode definition, Item* item)
{
    CMibNode& object = *CMibTree::Data<CMibNode>(item);
    // Further on in the description, the mark tells that a definition has been merged before.
    const QString description = object.m_description.ToString();
    // With the mark at the start, the item holds only a walk's value, and the definition's text
    // goes ahead of it. With the mark further on, the old text stays, so repeated merges do not
    // lengthen it. Without a mark, the definition's text replaces it.
    if (const qsizetype mark = description.indexOf(CMibTree::WalkValueMark); mark == 0)
        definition.m_description = definition.m_description.ToString() + "\r\n" + description;
    else if (mark > 0)
        definition.m_description = object.m_description;
    object = std::move(definition);
    // The item stands for one link, so only the last part of a dotted OID or label is kept: 1.3.6
    // becomes 6. The text is formatted after this cut.
    object.m_oid = object.m_oid.section(u'.', -1);
    object.m_label = object.m_label.section(u'.', -1);
    item->setText(0, object.Format());
}

/// Names the items of a chain that one storage holds, and gives the last of them.
Item* WalkMergePath(const CMibNode& chain, Item* item)
{
    for (const CMibNode& link : SplitChain(chain)) {
        item = CMibTree::GetChildBy_ulSubId(item, link.m_subId);
        // A missing link gives null, though the items passed so far keep their new names.
        if (!item)
            break;
        CMibNode& object = *CMibTree::Data<CMibNode>(item);
        object.m_label = link.m_label;
        item->setText(0, object.Format());
    }
    return item;
}

std::optional<CMibNode> ReadObject(const zuStream& storage)
{
    const zuStreamPtr record = storage.OpenStream(MibRecordStreamName);
    CMibNode object;
    return record && object.Load(*record) ? std::optional(std::move(object)) : std::nullopt;
}

} // namespace

void CMibTree::ExpandSubtreeByPath(Item* item)
{
    // An item that already has children is left alone, so a second call does not double them.
    if (!item || item->childCount() > 0 || !(IsRootItem(item) || IsFolderItem(item)))
        return;
    const QString path = GetItemPath(item);
    const StoragePlace place = path.isEmpty() ? StoragePlace() : GetStorageByPath(path);
    if (!place)
        return;
    // The lock lasts until the function returns and so covers the conventions and modules too.
    const auto reading = place.file->LockForReading();
    if (IsRootItem(item)) {
        ExpandRoot(item, *place.storage);
        AddTCs(item, LoadTCs(*place.file));
        AddMibModules(item, LoadMibModules(*place.file));
    } else {
        ExpandSubtree(item, *place.storage);
    }
}

void CMibTree::ExpandRoot(Item* root, const zuStream& mibTree)
{
    // When the file begins with a single chain, one folder stands for all its links.
    if (const auto chain = ReadLeadingChain(mibTree))
        Insert(ItemKind::Folder, root, std::make_shared<CMibNode>(*chain));
    else
        root->addChildren(ReadLevel(mibTree));
}

void CMibTree::ExpandSubtree(Item* item, const zuStream& storage)
{
    item->addChildren(ReadLevel(storage));
    // Only reading shows that an item is a leaf. It then loses its mark and, if it holds data,
    // turns from a folder into an object.
    if (item->childCount() == 0) {
        ItemHasNoChildren(item);
        if (HasData(item))
            SetKind(item, ItemKind::MibObject);
    }
}

void CMibTree::AddTCs(Item* root, CTextualConventionArray conventions)
{
    // The setting governs only the display. The conventions go to the root data in either case,
    // and are moved there last because the items are copied from them.
    if (!conventions.empty() && RegistryKey::Tarvenor("MIB").GetInt("ShowTCs")) {
        QList<Item*> items;
        for (const CTextualConvention& convention : conventions) {
            items << new CMibTreeItem(ItemKind::Convention, convention.m_name,
                                      std::make_shared<CTextualConvention>(convention));
        }
        std::ranges::stable_sort(items, SortsBefore, [](const Item* item) { return item->text(0); });
        Insert(ItemKind::ConventionsFolder, root, ConventionsStorageName)->addChildren(items);
    }
    if (CRootNode* data = GetParentRootObj(root))
        data->m_conventions = std::move(conventions);
}

void CMibTree::AddMibModules(Item* root, const QStringList& names)
{
    if (CRootNode* data = GetParentRootObj(root))
        data->m_modules = names;
}

bool CMibTree::SaveMibTreeToFile(const Item* root, const QString& path)
{
    // A null root gives false before any file is written.
    return root && WriteCompiledMib(*ToTreeNodes(root), path);
}

Item* CMibTree::InsertWalkItem(Item* item, const QString& oid)
{
    if (!item)
        return nullptr;
    for (const QString& element : oid.split(u'.', Qt::SkipEmptyParts)) {
        const quint32 subId = element.toUInt();
        const int position = WalkPosition(*item, subId);
        if (position < item->childCount() && LeadingNumber(item->child(position)->text(0)) == subId) {
            item = item->child(position);
            continue;
        }
        // An item that was final until now is about to get a child.
        if (IsFinalItem(item))
            SetKind(item, ItemKind::Folder);
        const auto placeholder = std::make_shared<CMibNode>(QString(), subId);
        // Inserting at the position found keeps the children sorted for the next search.
        item->insertChild(position, new CMibTreeItem(ItemKind::Folder, placeholder->Format(), placeholder));
        item = item->child(position);
    }
    SetKind(item, ItemKind::MibObject);
    ItemHasNoChildren(item);
    return item;
}

// Names only items that the tree already has; a definition without a matching item adds nothing.
void CMibTree::MergeMibObjects(const zuStream& storage, Item* item)
{
    for (const zuStreamPtr& element : storage.Children()) {
        const QString& name = element->Name();
        if (!element->IsFolder())
            continue;

        Item* merged = nullptr;
        // A dotted name holds several links in one storage, so the merge continues from the item
        // of the last link.
        if (name.contains(u'.')) {
            if (const auto chain = ReadObject(*element))
                merged = WalkMergePath(*chain, item);
        } else if (SortsAsNumber(name) && !IsFurtherObjectName(name)) {
            // The first name of an OID is the one that a walk shows.
            merged = GetChildBy_ulSubId(item, name.toUInt());
            if (auto definition = merged ? ReadObject(*element) : std::nullopt)
                MergeThisNode(std::move(*definition), merged);
        }
        // Below an item without children there is nothing to name, so that part of the storage is
        // not read.
        if (merged && merged->childCount() > 0)
            MergeMibObjects(*element, merged);
    }
}
