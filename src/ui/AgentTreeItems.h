#pragma once

#include <zusnmp/AgentItems.h>

#include <QList>

class LTreeNode;

// The items that the module keeps in the console's device tree.

QTreeWidgetItem* GetSnmpRoot();

/// Makes `root` the root and lists every device below it, sorted by name; gives their items in that order.
QList<QTreeWidgetItem*> InsertAgentItems(QTreeWidgetItem& root);

/// Inserts the item of a device below the root, in its alphabetical place.
QTreeWidgetItem* InsertAgentItem(const CAgentNode& device);

/// Inserts the items of the requests and folders below a node. They refer to their nodes, which must outlive them.
void InsertRequestItems(LTreeNode& node, QTreeWidgetItem& parent);

/// Null unless the item is a request; a folder is none.
LTreeNode* GetRequestOfItem(const QTreeWidgetItem& item);

/// Whether a child of `parent`, other than `except`, has that name. A console may add a remark in brackets to a name.
bool HasChildNamed(const QTreeWidgetItem& parent, const QString& name, const QTreeWidgetItem* except = nullptr);
