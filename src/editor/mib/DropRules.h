#pragma once

#include <QList>

class QTreeWidgetItem;

/// Whether an item of any tree may go into `target`: a request, or a folder of traps.
bool AllowDrop(const QTreeWidgetItem* target, const QTreeWidgetItem* dragged);

/// Whether the target is unlocked and at least one of the items may go into it.
bool AllowDrop(const QTreeWidgetItem* target, const QList<QTreeWidgetItem*>& dragged);

/// Whether `target` is an unlocked compiled MIB, and the items are from another one in the same tree.
bool AllowBranchDrop(const QTreeWidgetItem* target, const QList<QTreeWidgetItem*>& dragged);
