#pragma once

#include <zusnmp/Export.h>

#include <QWidget>

#include <memory>

class CMibTree;
class PadEdits;
class PadFiles;
class PadForms;
class PadPaste;
class QTreeWidgetItem;
class RememberedItems;
enum class TreeSide;

/// One pane of the MIB editor: the compiled MIBs or the device types, with the commands of that tree.
///
/// A change inside a device type stays in the tree until the device type is saved. Files, folders and the
/// branches of compiled MIBs change on disk at once.
///
/// The pane answers the tree's expansion, keys and clicks. Its commands are those of its parts: the files, the
/// edits (creating, renaming, deleting), paste and drop, and the forms and property dialogs.
class ZUSNMP_EXPORT CPadView : public QWidget {
public:
    using Item = QTreeWidgetItem;

    /// The remembered items are shared by both panes of the editor.
    CPadView(TreeSide side, RememberedItems& remembered, QWidget* parent);
    ~CPadView() override;

    CMibTree& Tree() const { return *m_tree; }
    PadFiles& Files() const { return *m_files; }
    PadEdits& Edits() const { return *m_edits; }
    PadPaste& Paste() const { return *m_paste; }
    PadForms& Forms() const { return *m_forms; }

    /// The other pane of the editor, which follows when a folder is renamed in this one.
    void SetOtherPane(CPadView& other) { m_otherPane = &other; }
    CPadView* OtherPane() const { return m_otherPane; }

    /// The selected item on which commands act, or null.
    Item* Selection() const;

    /// The selection, with all of its file loaded. Null, after a beep, when there is none or its file is locked.
    Item* SelectionToChange();

    bool ShowsDeviceTypes() const;

    /// Empties a file or folder item, after asking to save what it holds. False when the user wants to go on editing.
    bool UnloadItem(Item* item);

    /// False for a key that is the tree's own.
    bool OnKeydownMibTree(int key);

    /// Creates a device type of the name that `path` ends in, and shows it in `folder` of this pane, empty for the
    /// top level. The file goes where the pane lists it: into that folder when the pane shows it, else into the
    /// pane's own folder. An existing file is replaced only when the user agrees. A failure is reported.
    bool NewRequestFile(const QString& folder, const QString& path, bool withDefaultRequests);

    /// Makes an unlocked copy of a model file at `path`, which must be free, and shows it below `folder`. A failure
    /// is reported.
    bool AddCopyOfModel(const QString& model, const QString& path, Item* folder);

    /// Selects the root of a file, first listing it below `folder` if it is new. Null when it does not open.
    Item* ShowFile(Item* folder, const QString& path);

    /// Writes the lock flag of a compiled MIB or a device type.
    [[nodiscard]] static bool SetLock(const QString& path, bool lock);

    /// Asks about open forms and unsaved device types, and unloads them. False when the user wants to go on editing.
    bool CloseAllRequestFiles();

    // The commands of the editor's toolbar and menus, and when they apply.

    void OnFileImport();
    void OnFileNewrequests();
    void OnSaveRequestFile();
    bool CanSaveRequestFile() const;
    void OnFileSaveAs();
    void OnLockMicFile();
    bool IsFileSelected() const;
    void OnNewFolder();
    bool CanAddFolder() const;
    void OnNewRequestObject();
    bool CanAddRequest() const;
    QString AddRequestText() const;
    void OnDelete();
    bool CanDelete() const;
    void RememberSelectedItems();
    void OnCopyRequest();
    bool CanCopyRequest() const;
    void OnPasteRequest();
    bool CanPasteRequest() const;
    bool CanCopyObjects() const;
    void OnPaste();
    bool CanPaste() const;
    void OnPasteTrap();
    bool CanPasteTrap() const;
    void OnPasteBranch();
    bool CanPasteBranch() const;
    void OnProperties();
    void OnFind();

private:
    void OnItemCollapsed(Item* item);
    void OnEditKey();
    void OnReturnMibTree();
    void OnCtlReturnMibTree();
    void OnDblclkMibTree(Item* item);

    CMibTree* m_tree;
    CPadView* m_otherPane = nullptr;
    std::unique_ptr<PadForms> m_forms;
    std::unique_ptr<PadFiles> m_files;
    std::unique_ptr<PadPaste> m_paste;
    std::unique_ptr<PadEdits> m_edits;
};
