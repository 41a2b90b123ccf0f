/*
 * Tells what an item is and spells out paths for it, from its data and its place in the tree. The
 * path functions differ in where they stop climbing and in what a level contributes: its label,
 * the number of an object or the name of its storage. They climb from the item upwards, so a step
 * is put in front of those found before. GetParentRootItem() marks the border between the folders
 * that lead to a file and what lies inside it, and the paths of requests count from there.
 */
#include "mib/tree/MibTreePaths.h"

#include "mib/tree/MibTreeItem.h"
#include "model/mibfiles/DeviceTypeFile.h"
#include "model/mibfiles/RequestFiles.h"

#include <platform/mibmodel/MibNode.h>
#include <platform/mibmodel/RootNode.h>
#include <platform/mibmodel/TrapNode.h>
#include <zusnmp/AgentNode.h>
#include <zusnmp/TrendingFolders.h>

namespace MibTreePaths {

namespace {

template <typename Predicate>
Item* FindChild(const Item* item, Predicate matches)
{
    for (int i = 0; item && i < item->childCount(); ++i) {
        if (matches(item->child(i)))
            return item->child(i);
    }
    return nullptr;
}

/// The search begins with the item itself.
template <typename Predicate>
Item* FindAncestor(const Item* item, Predicate matches)
{
    while (item && !matches(item))
        item = item->parent();
    // As with parent(), the constness of one item says nothing about the tree.
    return const_cast<Item*>(item);
}

/// The texts from below `top` down to `item`.
QStringList TextsBelow(const Item* top, const Item* item)
{
    // Leaves out the top and includes the item: for b below a below the top, the result is a, b.
    // With a null top the climb ends at the top of the tree.
    QStringList texts;
    for (; item && item != top; item = item->parent())
        texts.prepend(item->text(0));
    return texts;
}

QStringList RequestTexts(const Item* item)
{
    const Item* root = GetParentRootItem(item);
    // The root itself gives an empty list, and so does an item outside any root.
    return root ? TextsBelow(root, item) : QStringList();
}

QString PathElement(const CMibNode& object)
{
    const bool isChain = object.m_subId == 0 && !object.m_oid.isEmpty();
    return isChain ? object.m_oid : QString::number(object.m_subId);
}

} // namespace

QList<Item*> ChildrenOf(const Item* item)
{
    QList<Item*> children;
    for (int i = 0; item && i < item->childCount(); ++i)
        children << item->child(i);
    return children;
}

QString NameOf(const Item* item)
{
    const auto* device = CMibTree::Data<CAgentNode>(item);
    return device ? device->m_name : item->text(0);
}

bool IsFolderItem(const Item* item)
{
    return CMibTree::IsKind(item, ItemKind::Folder) || CMibTree::IsKind(item, ItemKind::OpenFolder);
}

bool IsRequestRoot(const Item* item)
{
    return item && !TopFolderName(CMibTree::GetKind(item)).isEmpty();
}

bool IsRecordedEvents(const Item* item)
{
    return CMibTree::IsKind(item, ItemKind::EventHistory) || CMibTree::IsKind(item, ItemKind::RecordedEvents);
}

bool IsMibObject(const Item* item)
{
    return CMibTree::Data<CMibNode>(item) != nullptr;
}

bool IsTrapObject(const Item* item)
{
    return CMibTree::Data<CTrapNode>(item) != nullptr;
}

bool IsAgentItem(const Item* item)
{
    return CMibTree::Data<CAgentNode>(item) != nullptr;
}

bool IsDirectory(const Item* item)
{
    // Looks at the whole way up: a folder inside a file is no directory, as the file root above it
    // holds data.
    return !FindAncestor(item, CMibTree::HasData);
}

bool IsTableColumn(const Item* item)
{
    const auto* parent = item ? CMibTree::Data<CMibNode>(item->parent()) : nullptr;
    return parent && parent->m_type == MibType::TableEntry;
}

bool IsLocked(const Item* item)
{
    const CRootNode* root = GetParentRootObj(item);
    return root && !root->m_path.isEmpty() && root->m_locked;
}

RequestType GetRequestType(const Item* item)
{
    switch (CMibTree::GetKind(FindAncestor(item, IsRequestRoot))) {
    case ItemKind::ListsFolder:
        return RequestType::List;
    case ItemKind::TablesFolder:
        return RequestType::Table;
    case ItemKind::ChartsFolder:
        return RequestType::Chart;
    case ItemKind::TrapsFolder:
        return RequestType::Trap;
    case ItemKind::FormsFolder:
        return RequestType::Form;
    case ItemKind::ExpressionsFolder:
        return RequestType::Expression;
    default:
        return RequestType::None;
    }
}

Item* GetParentRootItem(const Item* item)
{
    return FindAncestor(item, [](const Item* each) { return CMibTree::Data<CRootNode>(each) || IsAgentItem(each); });
}

CRootNode* GetParentRootObj(const Item* item)
{
    return CMibTree::Data<CRootNode>(FindAncestor(item, CMibTree::Data<CRootNode>));
}

Item* GetParentAgentItem(const Item* item)
{
    return item ? FindAncestor(item->parent(), IsAgentItem) : nullptr;
}

CAgentNode* GetParentAgent(const Item* item)
{
    for (const LTreeNode* node = CMibTree::GetTreeNode(item); node; node = node->m_parent) {
        if (auto* device = node->Data<CAgentNode>())
            return device;
    }
    return CMibTree::Data<CAgentNode>(GetParentAgentItem(item));
}

Item* GetChildBy_ulSubId(const Item* item, quint32 subId)
{
    return FindChild(item, [&](const Item* child) {
        const auto* object = CMibTree::Data<CMibNode>(child);
        return object && LeadingNumber(child->text(0)) == subId;
    });
}

Item* GetChildByName(const Item* item, const QString& name)
{
    return FindChild(item, [&](const Item* child) { return child->text(0) == name; });
}

bool HasSameChild(const Item* item, const CMibNode& node)
{
    return FindChild(item, [&](const Item* child) {
        const auto* other = CMibTree::Data<CMibNode>(child);
        return other && other->m_oid == node.m_oid && other->m_instance == node.m_instance;
    });
}

bool HasSameChild(const Item* item, const CTrapNode& trap)
{
    return FindChild(item, [&](const Item* child) {
        const auto* other = CMibTree::Data<CTrapNode>(child);
        return other && other->Key() == trap.Key();
    });
}

Item* FindAttachedMibNode(const Item* item, const QString& fullLabel)
{
    return FindChild(item, [&](const Item* child) {
        const auto* object = CMibTree::Data<CMibNode>(child);
        return object && object->GetFullLabel() == fullLabel;
    });
}

Item* FindMibLabel(const QString& label, Item* item)
{
    if (const auto* object = CMibTree::Data<CMibNode>(item); object && object->m_label == label)
        return item;
    // An item without data ends the search, so folders and what lies in them are not searched.
    if (!CMibTree::HasData(item))
        return nullptr;
    for (Item* child : ChildrenOf(item)) {
        if (Item* found = FindMibLabel(label, child))
            return found;
    }
    return nullptr;
}

Item* GetRequestByPath(Item* item, const QString& path)
{
    for (const QString& name : path.split(u'/', Qt::SkipEmptyParts))
        item = GetChildByName(item, name);
    return item;
}

Item* WalkOid(Item* item, const QString& oid)
{
    for (const QString& subId : oid.split(u'.', Qt::SkipEmptyParts))
        item = GetChildBy_ulSubId(item, subId.toUInt());
    return item;
}

QString GetMibPath(const Item* item)
{
    QStringList elements;
    for (; IsMibObject(item); item = item->parent())
        elements.prepend(PathElement(*CMibTree::Data<CMibNode>(item)));
    return elements.join(u'.');
}

QString GetItemPath(const Item* item)
{
    const Item* rootItem = GetParentRootItem(item);
    const auto* root = CMibTree::Data<CRootNode>(rootItem);
    // When the nearest root is an agent there is no file to begin the path with, so the result is
    // empty.
    if (!root)
        return {};

    QStringList elements;
    for (; item != rootItem; item = item->parent()) {
        // The storage name is tried before the number, which alone would not name this storage.
        // Items that are neither object nor folder add nothing.
        if (const auto* further = CMibTreeItem::From(item); further && !further->m_storageName.isEmpty())
            elements.prepend(further->m_storageName);
        else if (const auto* object = CMibTree::Data<CMibNode>(item))
            elements.prepend(PathElement(*object));
        else if (IsFolderItem(item))
            elements.prepend(item->text(0));
    }
    elements.prepend(root->m_path);
    return elements.join(u'/');
}

QString GetFullPath(const Item* item, QChar separator)
{
    QStringList names;
    for (; item; item = item->parent())
        names.prepend(NameOf(item));
    return names.join(separator);
}

QString GetFilePath(const Item* item)
{
    // Stops at the nearest item with data, whatever its class. For an item that holds data itself
    // the path is empty.
    const Item* top = item;
    while (top && !CMibTree::HasData(top))
        top = top->parent();
    return TextsBelow(top, item).join(u'/');
}

QString GetRequestPath(const Item* item)
{
    return RequestTexts(item).join(u'/');
}

QString GetFullRequestPath(const Item* item)
{
    const Item* rootItem = GetParentRootItem(item);
    if (!rootItem)
        return {};
    const auto* device = CMibTree::Data<CAgentNode>(rootItem);
    // GetParentRootItem() stops only at an agent or a file root, so when there is no agent the
    // file root can be read.
    const QString& file = device ? device->m_deviceType : CMibTree::Data<CRootNode>(rootItem)->m_path;
    // For the root itself the request path is empty and the result ends in the slash.
    return GetFullRequestFilePath(file) + u'/' + GetRequestPath(item);
}

QString GetExprPath(const Item* item, QChar separator)
{
    // Drops the first label, that of the folder directly below the root: the labels f, a and b
    // give a/b when the separator is a slash, and the folder f itself gives an empty path.
    return RequestTexts(item).mid(1).join(separator);
}

QString GetChartPath(const Item* item, QChar separator)
{
    const QString path = GetExprPath(item, separator);
    return path.isEmpty() ? path : path + TrendingFolders::Suffix;
}

QString GetFormPath(const Item* item)
{
    const Item* root = GetParentRootItem(item);
    // Starting above the root keeps the root's own label as the first part, unlike
    // GetRequestPath(). Without a root, all labels up to the top are used.
    return TextsBelow(root ? root->parent() : nullptr, item).join(u'/');
}

QString GetDirectory(const Item* item, bool folderOnly)
{
    // Besides file roots, a folder holds files that could not be read and the import item.
    while (item && !(IsDirectory(item) && IsFolderItem(item)))
        item = item->parent();
    // A closed folder stands for the place it lies in: at a/b it gives a, unless folderOnly is
    // set, when it gives a/b. An open folder gives its own path either way.
    if (item && !folderOnly && !CMibTree::IsKind(item, ItemKind::OpenFolder))
        item = item->parent();
    return TextsBelow(nullptr, item).join(u'/');
}

} // namespace MibTreePaths
