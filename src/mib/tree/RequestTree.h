#pragma once

#include <platform/mibmodel/LTreeNode.h>

class CMibNode;
class CMibTree;
class CRootNode;
class QTreeWidgetItem;

// Trees of requests, outside any window. Nodes are added with LTreeNode::AddChild().

/// The child of the kind Folder whose MIB object has that sub-identifier.
LTreeNode* FindTreeNodeBySubId(const LTreeNode& parent, quint32 subId);

/// Follows "Lists/Folder/Request" from the first child of `top`, which is the device type's root.
LTreeNode* FindTreeNodeByPath(const LTreeNode& top, const QString& path);

/// "Lists/Folder/Request"
QString GetTreeNodePath(const LTreeNode* node);

/// The same behind the path of the device type's file and "/".
QString GetTreeNodeFullPath(const LTreeNode* node);

/// "Folder/Request~~", the name of a request's data folder.
QString GetTreeNodeSubPath(const LTreeNode* node, QChar separator = '/');

CRootNode* GetRootNodeData(const LTreeNode* node);

enum class TreeNodeItems {
    Requests,   ///< All but the folders of traps and expressions. The items refer to the nodes, which outlive them.
    Expressions ///< Only folders and expressions. The items share the nodes' data.
};

/// Shows a node and its descendants as the last child of `parent`, and gives its item.
QTreeWidgetItem* InsertTreeNodeItems(LTreeNode& node, CMibTree& tree, QTreeWidgetItem* parent, TreeNodeItems which);
