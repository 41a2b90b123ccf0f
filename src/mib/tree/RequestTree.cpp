/*
 * Searches trees of LTreeNode, builds paths from them and shows them as items of a CMibTree. Paths
 * are made by climbing the parent links up to the device type node, whose own name is left out.
 * InsertTreeNodeItems() goes the other way and creates items from a node downwards, filtered by
 * the kind of content wanted.
 */
#include "mib/tree/RequestTree.h"

#include "model/mibfiles/RequestFiles.h"

#include <platform/mibmodel/MibNode.h>
#include <platform/mibmodel/RootNode.h>
#include <zusnmp/MibTree.h>
#include <zusnmp/TrendingFolders.h>

#include <algorithm>

namespace {

// Looks at direct children only. The result still belongs to the parent; it is null if nothing
// matches.
template <typename Predicate>
LTreeNode* FindChildNode(const LTreeNode& parent, Predicate matches)
{
    const auto found = std::ranges::find_if(parent.m_children, [&](const auto& child) { return matches(*child); });
    return found == parent.m_children.end() ? nullptr : found->get();
}

QStringList NamesBelowRoot(const LTreeNode* node)
{
    QStringList names;
    // Prepending puts the top folder first: for "Load" in "Net" in "Charts" the names are
    // "Charts", "Net", "Load". Null or the device type itself gives an empty list.
    for (; node && node->m_kind != ItemKind::DeviceType; node = node->m_parent)
        names.prepend(node->m_name);
    return names;
}

bool IsShown(ItemKind kind, TreeNodeItems which)
{
    if (which == TreeNodeItems::Expressions)
        return kind == ItemKind::Expression || kind == ItemKind::Folder;
    return kind != ItemKind::TrapsFolder && kind != ItemKind::ExpressionsFolder;
}

ItemKind ImageOf(const LTreeNode& node)
{
    if (node.m_kind != ItemKind::DeviceType)
        return node.m_kind;
    const CRootNode* root = GetRootNodeData(&node);
    return root && root->m_locked ? ItemKind::LockedCompiledMib : ItemKind::CompiledMib;
}

} // namespace

LTreeNode* FindTreeNodeBySubId(const LTreeNode& parent, quint32 subId)
{
    return FindChildNode(parent, [&](const LTreeNode& child) {
        const auto* object = child.m_kind == ItemKind::Folder ? child.Data<CMibNode>() : nullptr;
        return object && object->m_subId == subId;
    });
}

LTreeNode* FindTreeNodeByPath(const LTreeNode& top, const QString& path)
{
    // The walk starts at the first child of `top`, whose name must not be in the path. An empty
    // path returns that child, and one unknown name makes the result null.
    LTreeNode* node = top.m_children.empty() ? nullptr : top.m_children.front().get();
    for (const QString& name : path.split(u'/', Qt::SkipEmptyParts)) {
        if (node)
            node = FindChildNode(*node, [&](const LTreeNode& child) { return child.m_name == name; });
    }
    return node;
}

QString GetTreeNodePath(const LTreeNode* node)
{
    return NamesBelowRoot(node).join(u'/');
}

QString GetTreeNodeFullPath(const LTreeNode* node)
{
    const CRootNode* root = GetRootNodeData(node);
    // Without a file path only the path inside the tree is given. With one, the device type node
    // itself yields the file's path and a final "/".
    if (!root || root->m_path.isEmpty())
        return GetTreeNodePath(node);
    return GetFullRequestFilePath(root->m_path) + u'/' + GetTreeNodePath(node);
}

QString GetTreeNodeSubPath(const LTreeNode* node, QChar separator)
{
    // The top-level folder is dropped: "Charts", "Net", "Load" gives "Net", "Load", joined and
    // followed by the suffix. The folder itself gives an empty string without suffix.
    const QStringList names = NamesBelowRoot(node).mid(1);
    return names.isEmpty() ? QString() : names.join(separator) + TrendingFolders::Suffix;
}

CRootNode* GetRootNodeData(const LTreeNode* node)
{
    while (node && node->m_kind != ItemKind::DeviceType)
        node = node->m_parent;
    return node ? node->Data<CRootNode>() : nullptr;
}

QTreeWidgetItem* InsertTreeNodeItems(LTreeNode& node, CMibTree& tree, QTreeWidgetItem* parent, TreeNodeItems which)
{
    QTreeWidgetItem* item = tree.Insert(ImageOf(node), parent, node.m_name);
    CMibTree::ItemHasNoChildren(item);
    // Expression items take over the node's data. Other items refer to the node by its address, so
    // it must stay in place while they use it.
    if (which == TreeNodeItems::Expressions)
        CMibTree::SetItemData(item, node.m_data);
    else
        CMibTree::SetTreeNode(item, &node);

    for (const auto& child : node.m_children) {
        // A child that is not shown is left out with everything below it. The starting node is not
        // tested.
        if (IsShown(child->m_kind, which))
            InsertTreeNodeItems(*child, tree, item, which);
    }
    return item;
}
