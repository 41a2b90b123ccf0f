#pragma once

#include <zusnmp/Export.h>

#include <QWidget>

#include <memory>

class CEditFormFrame;
class CMibTree;
class PadFiles;
class PadForms;
class PadPaste;
class QTreeWidgetItem;
class RememberedItems;
enum class ItemKind : quint8;
enum class TreeSide;

/// One pane of the MIB editor: the compiled MIBs or the device types, with the commands of that tree.
///
/// A change inside a device type stays in the tree until the device type is saved. Files, folders and the
/// branches of compiled MIBs change on disk at once.
class ZUSNMP_EXPORT CPadView : public QWidget {
public:
    using Item = QTreeWidgetItem;

    /// The remembered items are shared by both panes of the editor.
    CPadView(TreeSide side, RememberedItems& remembered, QWidget* parent);
    ~CPadView() override;

    CMibTree& Tree() const { return *m_tree; }
    PadFiles& Files() const { return *m_files; }
    PadPaste& Paste() const { return *m_paste; }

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

    /// Opens a form request in a designer window, or brings its window to the front.
    void OpenForm(Item* item);

    /// The designer window of a form request, or null. With `activate` it comes to the front.
    CEditFormFrame* IsFormOpen(const Item* item, bool activate = false);

    /// Gives a form request the controls that its designer window has now.
    void SaveForm(Item* item);

    /// Asks each designer window to save, and closes it. False when the user wants to go on editing.
    bool SaveRegisteredForms();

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
    friend class PadTree;
    friend class PadForms;
    friend class PadMenus;

    // Expansion, keys and clicks.
    void OnItemCollapsed(Item* item);

    /// False for a key that is the tree's own.
    bool OnKeydownMibTree(int key);
    void OnEditKey();
    void OnReturnMibTree();
    void OnCtlReturnMibTree();
    void OnDblclkMibTree(Item* item);

    // Creating, renaming and deleting.
    Item* InsertNewItem(Item* folder, ItemKind kind, const QString& baseName, int position);
    void DoChartWizard(Item* folder, const QString& proposedName);
    void OnNewMibObject();
    void OnNewTrapObject();
    void OnRename();
    bool CanEditLabel(const Item* item, bool byCommand) const;
    void OnEndlabeleditMibTree(Item* item, QString name);
    void RenameFile(Item* root, const QString& name);
    void RenameDirectory(Item* directory, const QString& name);
    void RenameInDeviceType(Item* item, const QString& name);
    void DeleteFile(Item* root);
    void DeleteRequestItems();
    void OnDeleteMibBranch();

    // Properties of form requests and expressions.
    void OnFormProperties();
    void OnExprProperties();

    CMibTree* m_tree;
    CPadView* m_otherPane = nullptr;
    RememberedItems& m_remembered;
    std::unique_ptr<PadForms> m_forms;
    std::unique_ptr<PadFiles> m_files;
    std::unique_ptr<PadPaste> m_paste;
};
