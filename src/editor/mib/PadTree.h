#pragma once

#include <zusnmp/MibTree.h>

#include <QPersistentModelIndex>

#include <functional>

class RememberedItems;

/// The tree of an editor pane. It knows which of its items the user may rename or drop the remembered items on,
/// and tells of keys, menus, label edits and drops by its signals.
class PadTree : public CMibTree {
    Q_OBJECT

public:
    PadTree(TreeSide side, RememberedItems& remembered, QWidget* parent);

    /// The selected item on which commands act, or null.
    Item* Selection() const;

    /// The selection, with all of its file loaded. Null, after a beep, when there is none or its file is locked.
    Item* SelectionToChange();

    /// Whether the label of `item` may be edited, by the rename command or by a click on it.
    bool CanEditLabel(const Item* item, bool byCommand) const;

    /// Whether a drag that enters the tree carries the remembered items.
    bool AcceptsDrag(const QMimeData* data) const;
    bool AcceptsDrop(Item* item) const;

    void OnFind();

signals:
    void EditKeyPressed();
    void DeleteKeyPressed();
    void MenuRequested(QTreeWidgetItem* item, const QPoint& globalPosition);

    /// Each once the event in hand is over, if its item is still there.
    void LabelEdited(QTreeWidgetItem* item, const QString& text);
    void Dropped(QTreeWidgetItem* item);

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;
    void commitData(QWidget* editor) override;
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;

    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void drawRow(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    void SetDropHighlight(const QModelIndex& index);

    /// Runs a command that may open dialogs once the event in hand is over, if its item is still there.
    void RunLater(const QModelIndex& index, std::function<void(Item*)> command);

    RememberedItems& m_remembered;
    QPersistentModelIndex m_editedLabel;
    QPersistentModelIndex m_dropHighlight;
};
