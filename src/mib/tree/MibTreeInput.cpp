/*
 * Turns events on the tree into tool tips, signals and selections. Return keys and drags are only
 * announced by signals, so the connected code decides what they do. The selection functions
 * together keep the selected items under one parent: selectionCommand() restarts a selection that
 * would move to another parent, and setSelection() drops what a range picked up elsewhere.
 */
#include <zusnmp/MibTree.h>

#include "mib/tree/MibTreeModel.h"

#include <platform/app/ZuCWinApp.h>
#include <platform/mibmodel/MibNode.h>
#include <platform/mibmodel/RootNode.h>
#include <platform/mibmodel/TrapNode.h>

#include <QHelpEvent>
#include <QKeyEvent>
#include <QTextDocument>
#include <QToolTip>

using Item = CMibTree::Item;

namespace {

constexpr int MaxTipLength = 1023;

// Without a description there is no tip at all. The limit applies to the finished text, so the
// quotes, the name and the line break count towards the 1023 characters.
QString TipOf(const QString& name, const QString& description)
{
    return description.isEmpty() ? QString() : QString("\"%1\":\n%2").arg(name, description).left(MaxTipLength);
}

} // namespace

QString CMibTree::GetInfoTip(const Item* item)
{
    // An object without a description still gets a tip, through the placeholder; a trap or file
    // root without one gets none.
    if (const auto* object = Data<CMibNode>(item))
        return TipOf(object->m_label,
                     object->m_description.IsEmpty() ? "<No description>" : object->m_description.ToString());
    if (const auto* trap = Data<CTrapNode>(item))
        return TipOf(trap->m_name, trap->m_description.ToString());
    if (const auto* root = Data<CRootNode>(item))
        return TipOf(item->text(0), root->m_description);
    return {};
}

bool CMibTree::viewportEvent(QEvent* event)
{
    if (event->type() != QEvent::ToolTip)
        return QTreeWidget::viewportEvent(event);

    const auto& help = static_cast<const QHelpEvent&>(*event);
    const Item* item = itemAt(help.pos());
    const QString tip = ZuCWinApp::Get().AreInfoTipsOn() ? GetInfoTip(item) : QString();
    if (tip.isEmpty())
        QToolTip::hideText();
    else // Qt would take markup in a description for its own.
        QToolTip::showText(help.globalPos(), Qt::convertFromPlainText(tip, Qt::WhiteSpaceNormal), viewport(),
                           visualItemRect(item));
    return true;
}

void CMibTree::keyPressEvent(QKeyEvent* event)
{
    const bool isReturn = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // While a label is being edited, Return belongs to the editor, so it goes the usual way and no
    // signal is sent.
    if (!isReturn || state() == EditingState) {
        QTreeWidget::keyPressEvent(event);
        return;
    }
    // Left unaccepted, so that in a dialog the key goes on to the default button.
    event->ignore();
    OnReturnKey(event->modifiers());
}

void CMibTree::OnReturnKey(Qt::KeyboardModifiers modifiers)
{
    if (modifiers & Qt::ControlModifier)
        emit CtrlReturnPressed();
    else
        emit ReturnPressed();
}

void CMibTree::startDrag(Qt::DropActions)
{
    emit DragBegun(currentItem());
}

QItemSelectionModel::SelectionFlags CMibTree::selectionCommand(const QModelIndex& index, const QEvent* event) const
{
    const auto command = QTreeWidget::selectionCommand(index, event);
    const QItemSelection selection = selectionModel()->selection();
    if (command == QItemSelectionModel::NoUpdate || !index.isValid() || selection.isEmpty())
        return command;

    // Looking at the first range is enough as long as the selection has one parent. In a device
    // tree a range request, such as a Shift click, also comes down to the one item.
    const bool leavesSiblings = selection.front().parent() != index.parent();
    const bool isRange = command.testFlag(QItemSelectionModel::Current);
    if (leavesSiblings || (isRange && m_model->IsDeviceTree()))
        return QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows;
    return command;
}

void CMibTree::setSelection(const QRect& rect, QItemSelectionModel::SelectionFlags command)
{
    QTreeWidget::setSelection(rect, command);

    // A range also covers the children of expanded siblings.
    const QModelIndex parent = currentIndex().parent();
    QItemSelection strangers = selectionModel()->selection();
    // With A expanded over A1, and B its next sibling, a range from A to B first selects all
    // three; the parent of A1 is A, so A1 is deselected again.
    strangers.removeIf([&](const QItemSelectionRange& range) { return range.parent() == parent; });
    if (!strangers.isEmpty())
        selectionModel()->select(strangers, QItemSelectionModel::Deselect);
}

void CMibTree::selectAll()
{
    // Selects the siblings of the current item, not the whole tree.
    const QModelIndex current = currentIndex();
    if (!current.isValid() || selectionMode() == SingleSelection)
        return;
    const int last = model()->rowCount(current.parent()) - 1;
    selectionModel()->select(QItemSelection(current.siblingAtRow(0), current.siblingAtRow(last)),
                             QItemSelectionModel::ClearAndSelect);
}

QList<Item*> CMibTree::GetSelectedItems() const
{
    QList<Item*> items = selectedItems();
    // Rows count within one parent, so sorting by them gives the order on screen only because the
    // selected items are siblings.
    std::ranges::sort(items, {}, [this](const Item* item) { return indexFromItem(item).row(); });
    return items;
}

bool CMibTree::IsMultipleSelection(const Item* item) const
{
    return item && std::ranges::count_if(Children(item->parent()), &Item::isSelected) > 1;
}
