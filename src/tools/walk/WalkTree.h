#pragma once

#include "tools/walk/MibWalk.h"

#include <platform/mibmodel/LTreeNode.h>
#include <platform/storage/zuStorage.h>

#include <QTreeWidgetItem>

#include <stop_token>

// The tree of a walk's results: plain nodes while a worker builds or names it, items once it is shown.

/// The root, the nodes of the initial OID and the rows below them, with the vendors' names.
std::unique_ptr<LTreeNode> BuildWalkTree(const WalkTarget& target, const WalkRows& rows, const std::stop_token& stop);

/// Names the nodes below the root after a compiled MIB. False when the file cannot be read.
bool MergeCompiledMib(const zuStorage& file, LTreeNode& root);

/// The items of a tree of nodes. They take over the nodes' data, and the nodes are left without children.
std::unique_ptr<QTreeWidgetItem> TakeWalkItems(LTreeNode& root);

bool HasWalkValue(const QTreeWidgetItem* item);

/// Keeps the definition that was merged into the item's description.
void SetItemWalkValue(QTreeWidgetItem& item, const QString& value);

/// "Example Networks Co., Ltd." gives "ExampleNetworks".
QString ShortVendorName(QString name);
