#pragma once

#include <zusnmp/Export.h>

#include <QWidget>

#include <memory>

class PadEdits;
class PadFiles;
class PadForms;
class PadPaste;
class PadTree;
class QTreeWidgetItem;
class RememberedItems;
enum class TreeSide;

/// One pane of the MIB editor: the compiled MIBs or the device types, with the commands of that tree.
///
/// A change inside a device type stays in the tree until the device type is saved. Files, folders and the
/// branches of compiled MIBs change on disk at once.
///
/// The pane answers the tree's expansion, keys, clicks and menus. Its commands are those of its parts, which the
/// editor's window calls: the files, the edits (creating, renaming, deleting), paste and drop, and the forms and
/// property dialogs.
class ZUSNMP_EXPORT CPadView : public QWidget {
public:
    using Item = QTreeWidgetItem;

    /// The remembered items are shared by both panes of the editor.
    CPadView(TreeSide side, RememberedItems& remembered, QWidget* parent);
    ~CPadView() override;

    PadTree& Tree() const { return *m_tree; }
    PadFiles& Files() const { return *m_files; }
    PadEdits& Edits() const { return *m_edits; }
    PadPaste& Paste() const { return *m_paste; }
    PadForms& Forms() const { return *m_forms; }

    /// The other pane of the editor, in which compiling creates device types, and which follows when a folder is
    /// renamed in this one.
    void SetOtherPane(CPadView& other);

    /// Writes the lock flag of a compiled MIB or a device type.
    [[nodiscard]] static bool SetLock(const QString& path, bool lock);

private:
    void OnItemCollapsed(Item* item);
    void OnEditKey();
    void OnReturnMibTree();
    void OnCtlReturnMibTree();
    void OnDblclkMibTree(Item* item);

    /// Shows the menu of `item`, if it offers anything, and runs the command that the user picks.
    void PopupMenu(Item* item, const QPoint& globalPosition);

    PadTree* m_tree;
    std::unique_ptr<PadForms> m_forms;
    std::unique_ptr<PadFiles> m_files;
    std::unique_ptr<PadPaste> m_paste;
    std::unique_ptr<PadEdits> m_edits;
};
