#pragma once
// The popup menus of a pane. They offer what the pane's commands say they can do.

#include <QString>

class CPadView;
class QMenu;
class QPoint;
class QTreeWidgetItem;

class PadMenus {
public:
    using Item = QTreeWidgetItem;

    explicit PadMenus(CPadView& view) : m_view(view) {}

    /// Shows the menu of `item`, if it offers anything, and runs the command that the user picks.
    void PopupMenu(Item* item, const QPoint& globalPosition);

private:
    /// Adds an entry that runs a command of the pane, or of one of its parts.
    template <typename Commands>
    void AddCommand(QMenu& menu, const QString& text, Commands& commands, void (Commands::*command)());
    void AddFileEntries(QMenu& menu, const Item* root);
    void AddMibEntries(QMenu& menu, const Item* item);
    void AddNewRequestEntries(QMenu& menu, const Item* item);
    void AddCopyEntries(QMenu& menu, const Item* item);
    void AddPasteEntries(QMenu& menu, const Item* item);
    void AddEditEntries(QMenu& menu, const Item* item);

    CPadView& m_view;
};
