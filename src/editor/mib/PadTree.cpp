#include "editor/mib/PadTree.h"

#include "editor/mib/DropRules.h"
#include "editor/mib/EditorItems.h"
#include "editor/mib/RememberedItems.h"
#include "mib/tree/TreeFindDlg.h"

#include <platform/system/Prompts.h>

#include <QDropEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QTimer>

PadTree::PadTree(TreeSide side, RememberedItems& remembered, QWidget* parent)
    : CMibTree(parent), m_remembered(remembered)
{
    SetSide(side);
    setObjectName(IsRequestSide() ? "deviceTypes" : "compiledMibs");
    setEditTriggers(SelectedClicked);
    setDragDropMode(DragDrop);
}

PadTree::Item* PadTree::Selection() const
{
    Item* current = currentItem();
    return current && current->isSelected() ? current : GetSelectedItems().value(0);
}

PadTree::Item* PadTree::SelectionToChange()
{
    Item* item = Selection();
    if (!item || IsLocked(item)) {
        Prompts::Beep();
        return nullptr;
    }
    if (Item* root = GetParentRootItem(item); IsRequestSide() && root && root != item)
        LoadAllRequests(root);
    return item;
}

bool PadTree::CanEditLabel(const Item* item, bool byCommand) const
{
    if (IsLocked(item) || IsTopLevelDirectory(item) || IsKind(item, ItemKind::Import))
        return false;
    if ((IsDirectory(item) && IsFolderItem(item)) || IsRootItem(item))
        return byCommand;
    if (IsRequestObject(item))
        return byCommand && IsRequestSide() && !IsTrapRequest(item) && !IsReferencedExpression(item);
    return IsRequestFolder(item) && !IsRequestRoot(item);
}

bool PadTree::AcceptsDrag(const QMimeData* data) const
{
    return m_remembered.AreCarriedBy(data);
}

bool PadTree::AcceptsDrop(Item* item) const
{
    if (!IsRequestSide())
        return AllowBranchDrop(item, m_remembered.Items());
    return item && !IsReferencedExpression(item) && AllowDrop(ReceiverOf(item), m_remembered.Items());
}

void PadTree::OnFind()
{
    const Item* item = Selection();
    if (IsRequestSide() || IsDirectory(item) || IsConventionItem(item))
        Prompts::Warning(this, "Select a node in the \"Compiled MIBs\" window.");
    else
        CTreeFindDlg(item, this).exec();
}

bool PadTree::event(QEvent* event)
{
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Tab)
        Prompts::Beep();
    return CMibTree::event(event);
}

void PadTree::keyPressEvent(QKeyEvent* event)
{
    // The label's editor passes on Return after it has used it.
    if (state() == EditingState)
        return;
    if (event->key() == Qt::Key_F2)
        emit EditKeyPressed();
    else if (event->key() == Qt::Key_Delete)
        emit DeleteKeyPressed();
    else
        CMibTree::keyPressEvent(event);
}

void PadTree::contextMenuEvent(QContextMenuEvent* event)
{
    const bool byMouse = event->reason() == QContextMenuEvent::Mouse;
    Item* item = byMouse ? itemAt(event->pos()) : Selection();
    if (!item || (byMouse && !visualRect(indexFromItem(item)).contains(event->pos())))
        return;
    setCurrentItem(item, 0, item->isSelected() ? QItemSelectionModel::NoUpdate : QItemSelectionModel::ClearAndSelect);
    emit MenuRequested(item, event->globalPos());
}

bool PadTree::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event)
{
    // The rename command arrives as "all triggers", and so does a click on a label once it was no double click.
    Item* item = itemFromIndex(index);
    const bool byCommand = trigger == AllEditTriggers;
    if (item && (byCommand || trigger == SelectedClicked)) {
        if (!CanEditLabel(item, byCommand))
            return false;
        item->setFlags(item->flags() | Qt::ItemIsEditable);
    }
    const bool started = CMibTree::edit(index, trigger, event);
    if (started && byCommand)
        m_editedLabel = index;
    return started;
}

void PadTree::commitData(QWidget* editor)
{
    // The text goes to the pane, which may refuse it, and not straight to the item.
    const QString text = static_cast<QLineEdit*>(editor)->text();
    RunLater(std::exchange(m_editedLabel, {}), [this, text](Item* item) { emit LabelEdited(item, text); });
}

void PadTree::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint)
{
    // However the edit ends, also with Escape, the typed text counts and no other edit follows.
    commitData(editor);
    CMibTree::closeEditor(editor, QAbstractItemDelegate::NoHint);
}

void PadTree::dragEnterEvent(QDragEnterEvent* event)
{
    event->setAccepted(AcceptsDrag(event->mimeData()));
}

void PadTree::dragMoveEvent(QDragMoveEvent* event)
{
    const QPoint position = event->position().toPoint();
    const int margin = autoScrollMargin();
    if (!viewport()->rect().adjusted(0, margin, 0, -margin).contains(position))
        startAutoScroll();
    SetDropHighlight(indexAt(position));
    event->setAccepted(AcceptsDrop(itemAt(position)));
}

void PadTree::dragLeaveEvent(QDragLeaveEvent*)
{
    stopAutoScroll();
    SetDropHighlight({});
}

void PadTree::dropEvent(QDropEvent* event)
{
    stopAutoScroll();
    SetDropHighlight({});
    event->acceptProposedAction();
    RunLater(indexAt(event->position().toPoint()), [this](Item* item) { emit Dropped(item); });
}

void PadTree::SetDropHighlight(const QModelIndex& index)
{
    if (std::exchange(m_dropHighlight, index) != index)
        viewport()->update();
}

void PadTree::drawRow(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    // Both panes keep a selection, but commands act on that of the pane with the focus.
    QStyleOptionViewItem shown(option);
    if (!hasFocus()) {
        shown.palette.setBrush(QPalette::Highlight, palette().mid());
        shown.palette.setBrush(QPalette::HighlightedText, palette().text());
    }
    CMibTree::drawRow(painter, shown, index);
    if (index == m_dropHighlight) {
        QColor tint = palette().highlight().color();
        tint.setAlphaF(0.3F);
        painter->fillRect(visualRect(index), tint);
    }
}

void PadTree::RunLater(const QModelIndex& index, std::function<void(Item*)> command)
{
    QTimer::singleShot(0, this, [this, place = QPersistentModelIndex(index), command = std::move(command)] {
        if (place.isValid())
            command(itemFromIndex(place));
    });
}
