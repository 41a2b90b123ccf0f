#pragma once

#include "tools/walk/MibWalk.h"

#include <platform/storage/zuStorage.h>
#include <zusnmp/MibTree.h>

#include <stop_token>

// The tree of a walk's results. Items that stand in no widget may be worked on by any one thread.

/// The root, the items of the initial OID and the rows below them, with the vendors' names.
std::unique_ptr<QTreeWidgetItem> BuildWalkTree(const WalkTarget& target, const std::vector<WalkRow>& rows,
                                               const std::stop_token& stop);

/// Names the items below the root after a compiled MIB. False when the file cannot be read.
bool MergeCompiledMib(const zuStorage& file, QTreeWidgetItem& root);

bool HasWalkValue(const QTreeWidgetItem* item);

/// Keeps the definition that was merged into the item's description.
void SetItemWalkValue(QTreeWidgetItem& item, const QString& value);

/// "Example Networks Co., Ltd." gives "ExampleNetworks".
QString ShortVendorName(QString name);
