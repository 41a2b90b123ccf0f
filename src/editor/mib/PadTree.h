#pragma once

#include <zusnmp/MibTree.h>

#include <QPersistentModelIndex>

class CPadView;

/// The tree of an editor pane. It turns keys, label edits and drops into calls of its view.
class PadTree : public CMibTree {
public:
    explicit PadTree(CPadView& view);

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

    CPadView& m_view;
    QPersistentModelIndex m_editedLabel;
    QPersistentModelIndex m_dropHighlight;
};
