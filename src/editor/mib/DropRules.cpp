/*
 * Decides, without changing a tree, whether dragged items may land on a target. The list overload
 * checks the lock and then asks the single-item overload, which picks its rule by the kind of the
 * target. Branches dragged between compiled MIBs have a check of their own.
 */
#include "editor/mib/DropRules.h"

#include "editor/mib/EditorItems.h"
#include "mib/dialogs/NodeRules.h"

#include <platform/mibmodel/MibNode.h>

#include <algorithm>

namespace {

bool FitsTable(const QTreeWidgetItem* table, const QTreeWidgetItem* object)
{
    const bool fromRequest = CMibTree::IsRequestObject(object->parent());
    if (!fromRequest && !CMibTree::IsTableColumn(object))
        return false;
    // The columns of a table share one entry: beside 1.3.6.1.2.1.2.2.1.1 the column
    // 1.3.6.1.2.1.2.2.1.2 fits, since both lie under 1.3.6.1.2.1.2.2.1.
    return table->childCount() == 0 || ParentOid(OidOf(table->child(0))) == ParentOid(OidOf(object));
}

} // namespace

bool AllowDrop(const QTreeWidgetItem* target, const QTreeWidgetItem* dragged)
{
    if (CMibTree::IsTrapSubObject(target))
        return CMibTree::IsTrapObject(dragged);
    const auto* node = CMibTree::Data<CMibNode>(dragged);
    if (!node)
        return false;
    switch (CMibTree::GetKind(target)) {
    case ItemKind::List:
    case ItemKind::Form:
        return true;
    case ItemKind::Table:
        return FitsTable(target, dragged);
    case ItemKind::Chart:
    case ItemKind::Expression:
        return IsNumeric(*node) && !IsReferencedExpression(target);
    default:
        return false;
    }
}

bool AllowDrop(const QTreeWidgetItem* target, const QList<QTreeWidgetItem*>& dragged)
{
    // One fitting item is enough here, so the paste has to judge each item again.
    return !CMibTree::IsLocked(target) &&
           std::ranges::any_of(dragged, [target](const QTreeWidgetItem* item) { return AllowDrop(target, item); });
}

bool AllowBranchDrop(const QTreeWidgetItem* target, const QList<QTreeWidgetItem*>& dragged)
{
    if (!CMibTree::IsKind(target, ItemKind::CompiledMib) || CMibTree::IsLocked(target) || dragged.isEmpty())
        return false;
    const QTreeWidgetItem* first = dragged.front();
    const QTreeWidgetItem* source = CMibTree::GetParentRootItem(first);
    return first->treeWidget() == target->treeWidget() && source && source != first && source != target;
}
