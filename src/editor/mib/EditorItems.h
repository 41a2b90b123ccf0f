#pragma once

#include <zusnmp/MibTree.h>

// Questions about the items of the editor's trees, and small steps that many commands share.

/// Whether `item` is `ancestor` or lies below it.
bool IsWithin(const QTreeWidgetItem* item, const QTreeWidgetItem* ancestor);

bool IsTopLevelDirectory(const QTreeWidgetItem* item);

/// A textual convention, or the folder of them.
bool IsConventionItem(const QTreeWidgetItem* item);

/// Whether it stands for an expression that the chart or form above it uses.
bool IsReferencedExpression(const QTreeWidgetItem* item);

/// A top-level folder of a device type, or a folder in one.
bool IsRequestFolder(const QTreeWidgetItem* item);

/// The request that the item is or belongs to, or null.
QTreeWidgetItem* RequestOf(QTreeWidgetItem* item);

/// What takes that which is put on the item: its request, for a trap its folder, or else the item itself.
QTreeWidgetItem* ReceiverOf(QTreeWidgetItem* item);

/// The OID of the item's MIB object, wherever that lies.
QString OidOf(const QTreeWidgetItem* item);

/// A copy of the item's MIB object that can do without its place in a compiled MIB.
std::shared_ptr<CMibNode> DetachedCopyOf(const QTreeWidgetItem* item);

/// "List", "Table", ...
QString RequestNoun(RequestType type);

/// A name that no child of `folder` has and that a request may have.
QString UniqueRequestName(const CMibTree& tree, const QTreeWidgetItem* folder, QString base);

/// Sets the text of an item, and the title of its chart or form.
void SetRequestName(QTreeWidgetItem* item, const QString& name);

/// To be called when children were added to an item: shows them, and marks the file as modified.
void ShowAddedChildren(QTreeWidgetItem* parent);
