/*
 * Answers questions about an item of the tree from its kind, its data and its neighbours, without
 * changing anything. Much of it rests on two searches: FindChild() looks one level down, and
 * FindAncestor() climbs from the item towards the top. Both accept null and return null when
 * nothing matches, which lets the path walks chain their steps without a test in between.
 */
#include <zusnmp/MibTree.h>

#include "mib/tree/MibTreeModel.h"
#include "model/mibfiles/DeviceTypeFile.h"

#include <platform/mibmodel/MibNode.h>
#include <platform/mibmodel/RootNode.h>
#include <platform/mibmodel/TrapNode.h>
#include <zusnmp/AgentNode.h>

using Item = CMibTree::Item;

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

} // namespace

bool CMibTree::IsFolderItem(const Item* item)
{
    return IsKind(item, ItemKind::Folder) || IsKind(item, ItemKind::OpenFolder);
}

bool CMibTree::IsRequestRoot(const Item* item)
{
    return item && !TopFolderName(GetKind(item)).isEmpty();
}

bool CMibTree::IsRecordedEvents(const Item* item)
{
    return IsKind(item, ItemKind::EventHistory) || IsKind(item, ItemKind::RecordedEvents);
}

bool CMibTree::IsMibObject(const Item* item)
{
    return Data<CMibNode>(item) != nullptr;
}

bool CMibTree::IsTrapObject(const Item* item)
{
    return Data<CTrapNode>(item) != nullptr;
}

bool CMibTree::IsAgentItem(const Item* item)
{
    return Data<CAgentNode>(item) != nullptr;
}

bool CMibTree::IsRootItem(const Item* item) const
{
    // An agent item counts as a root only in a device tree; elsewhere it takes a file root.
    return Data<CRootNode>(item) || (m_model->IsDeviceTree() && IsAgentItem(item));
}

bool CMibTree::IsDirectory(const Item* item)
{
    // True when neither the item nor anything above it holds data, and also for null.
    return !FindAncestor(item, HasData);
}

bool CMibTree::IsTableColumn(const Item* item)
{
    const auto* parent = item ? Data<CMibNode>(item->parent()) : nullptr;
    return parent && parent->m_type == MibType::TableEntry;
}

bool CMibTree::IsLocked(const Item* item)
{
    const CRootNode* root = GetParentRootObj(item);
    return root && !root->m_path.isEmpty() && root->m_locked;
}

RequestType CMibTree::GetRequestType(const Item* item)
{
    // The nearest request folder decides, the item itself included, so a request nested in
    // subfolders gets the type of the folder they lie in. Request folders of other kinds give
    // None.
    switch (GetKind(FindAncestor(item, IsRequestRoot))) {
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

Item* CMibTree::GetParentRootItem(const Item* item)
{
    return FindAncestor(item, [](const Item* each) { return Data<CRootNode>(each) || IsAgentItem(each); });
}

CRootNode* CMibTree::GetParentRootObj(const Item* item)
{
    // Passes over agent items, unlike GetParentRootItem(), which stops at them.
    return Data<CRootNode>(FindAncestor(item, Data<CRootNode>));
}

Item* CMibTree::GetParentAgentItem(const Item* item)
{
    // Starts above the item, so an agent is not its own parent.
    return item ? FindAncestor(item->parent(), IsAgentItem) : nullptr;
}

CAgentNode* CMibTree::GetParentAgent(const Item* item)
{
    // The chain of nodes is tried first and begins with the item's own node. Only when it names no
    // agent do the items above decide.
    for (const LTreeNode* node = GetTreeNode(item); node; node = node->m_parent) {
        if (auto* device = node->Data<CAgentNode>())
            return device;
    }
    return Data<CAgentNode>(GetParentAgentItem(item));
}

Item* CMibTree::GetChildBy_ulSubId(const Item* item, quint32 subId)
{
    return FindChild(item, [&](const Item* child) {
        const auto* object = Data<CMibNode>(child);
        // The number comes from the label, not from the node, so a changed label changes what is
        // found.
        return object && LeadingNumber(child->text(0)) == subId;
    });
}

Item* CMibTree::GetChildByName(const Item* item, const QString& name)
{
    return FindChild(item, [&](const Item* child) { return child->text(0) == name; });
}

bool CMibTree::HasSameChild(const Item* item, const CMibNode& node)
{
    return FindChild(item, [&](const Item* child) {
        const auto* other = Data<CMibNode>(child);
        return other && other->m_oid == node.m_oid && other->m_instance == node.m_instance;
    });
}

bool CMibTree::HasSameChild(const Item* item, const CTrapNode& trap)
{
    return FindChild(item, [&](const Item* child) {
        const auto* other = Data<CTrapNode>(child);
        return other && other->Key() == trap.Key();
    });
}

Item* CMibTree::FindAttachedMibNode(const Item* item, const QString& fullLabel)
{
    return FindChild(item, [&](const Item* child) {
        const auto* object = Data<CMibNode>(child);
        return object && object->GetFullLabel() == fullLabel;
    });
}

Item* CMibTree::FindMibLabel(const QString& label, Item* start) const
{
    if (const auto* object = Data<CMibNode>(start); object && object->m_label == label)
        return start;
    if (start && !HasData(start))
        return nullptr;
    // Without a start, the search covers what lies below the first top-level item but does not
    // test that item itself.
    for (Item* child : ChildrenOf(start ? start : topLevelItem(0))) {
        if (Item* found = FindMibLabel(label, child))
            return found;
    }
    return nullptr;
}

Item* CMibTree::GetRequestByPath(Item* item, const QString& path)
{
    // A name that is not found makes the item null, and it stays null for the rest of the path. An
    // empty path gives the item back.
    for (const QString& name : path.split(u'/', Qt::SkipEmptyParts))
        item = GetChildByName(item, name);
    return item;
}

Item* CMibTree::WalkOid(Item* item, const QString& oid)
{
    // For 1.3.6 this goes to the child 1, then to its child 3, then to its child 6. Empty parts
    // are skipped, so .1.3.6 leads to the same item.
    for (const QString& subId : oid.split(u'.', Qt::SkipEmptyParts))
        item = GetChildBy_ulSubId(item, subId.toUInt());
    return item;
}
