#include <zusnmp/MibTree.h>

#include "mib/tree/MibTreeItem.h"
#include "model/mibfiles/CompiledMibFile.h"

#include <platform/mibmodel/TrapNode.h>
#include <platform/registry/RegistryKey.h>

#include <algorithm>

using Item = CMibTree::Item;

namespace {

/// Objects by their sub-identifier, then forms, then traps by their number.
bool IsListedBefore(const MibEntry& a, const MibEntry& b)
{
    const auto group = [](const MibEntry& entry) {
        return entry.kind == ItemKind::Trap ? 2 : entry.kind == ItemKind::Form ? 1 : 0;
    };
    return group(a) != group(b) ? group(a) < group(b) : SortsBefore(a.text, b.text);
}

QList<Item*> ReadLevel(const zuStream& storage)
{
    std::vector<std::pair<MibEntry, QString>> entries;
    for (const zuStreamPtr& element : storage.Children()) {
        if (auto entry = element->IsFolder() ? ReadMibEntry(*element) : std::nullopt)
            entries.emplace_back(std::move(*entry), element->Name());
    }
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

} // namespace

void CMibTree::ExpandSubtreeByPath(Item* item)
{
    if (!item || item->childCount() > 0 || !(IsRootItem(item) || IsFolderItem(item)))
        return;
    const QString path = GetItemPath(item);
    const StoragePlace place = path.isEmpty() ? StoragePlace() : GetStorageByPath(path);
    if (!place)
        return;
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
    if (const auto chain = ReadLeadingChain(mibTree))
        Insert(ItemKind::Folder, root, std::make_shared<CMibNode>(*chain));
    else
        root->addChildren(ReadLevel(mibTree));
}

void CMibTree::ExpandSubtree(Item* item, const zuStream& storage)
{
    item->addChildren(ReadLevel(storage));
    if (item->childCount() == 0) {
        ItemHasNoChildren(item);
        if (HasData(item))
            SetKind(item, ItemKind::MibObject);
    }
}

void CMibTree::AddTCs(Item* root, CTextualConventionArray conventions)
{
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
    return root && WriteCompiledMib(*ToTreeNodes(root), path);
}
