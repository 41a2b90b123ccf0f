#pragma once
// The files of a pane: compiled MIBs or device types, created, imported, copied from models, saved, locked, and
// closed.

#include <QString>

class PadForms;
class PadTree;
class QTreeWidgetItem;

class PadFiles {
public:
    using Item = QTreeWidgetItem;

    /// Closing a device type also closes the designer windows of its forms.
    PadFiles(PadTree& tree, PadForms& forms) : m_tree(tree), m_forms(forms) {}

    /// Those of the editor's other pane, in which compiling creates device types.
    void SetOtherPane(PadFiles& other) { m_otherPane = &other; }

    /// Lists the model folder and the pane's own folder.
    void LoadFiles();

    bool IsFileSelected() const;
    /// Whether it is the root of a file in a model folder.
    bool IsModelFile(const Item* item) const;

    /// Creates a device type of the name that `path` ends in, and shows it in `folder` of this pane, empty for the
    /// top level. The file goes where the pane lists it: into that folder when the pane shows it, else into the
    /// pane's own folder. An existing file is replaced only when the user agrees. A failure is reported.
    bool NewRequestFile(const QString& folder, const QString& path, bool withDefaultRequests);

    /// Makes an unlocked copy of a model file at `path`, which must be free, and shows it below `folder`. A failure
    /// is reported.
    bool AddCopyOfModel(const QString& model, const QString& path, Item* folder);

    /// Selects the root of a file, first listing it below `folder` if it is new. Null when it does not open.
    Item* ShowFile(Item* folder, const QString& path);

    /// Asks about open forms and unsaved device types, and unloads them. False when the user wants to go on editing.
    bool CloseAllRequestFiles();

    /// Empties a file or folder item, after asking to save what it holds. False when the user wants to go on editing.
    bool UnloadItem(Item* item);

    /// Whether the item and all below it may go: each unsaved device type is saved, or its changes dropped, as the
    /// user chooses. False when the user wants to go on editing.
    bool CanDeleteTree(Item* item);

    void OnFileImport();
    void OnFileNewrequests();
    bool CanSaveRequestFile() const;
    void OnSaveRequestFile();
    void OnFileSaveAs();
    void OnLockMicFile();
    void OnSaveModelAs();
    void OnModelImport();

private:
    /// The item of a folder of this pane, expanded and selected. Null when the pane does not list that folder.
    Item* OpenFolder(const QString& folder);

    /// The folder on disk whose files a folder item of this pane lists; the pane's own folder for none.
    QString FolderOnDisk(const Item* folder) const;

    /// Removes the item of a file, if the pane lists it. False when the user wants to go on editing it.
    bool DiscardFileItem(const QString& path);

    bool WriteDeviceType(Item* root);
    /// Writes a device type, and offers to refresh the open devices that use it.
    bool OnSaveTree(Item* root);
    void ToggleLock(Item* root);
    void ImportModel(const QString& source, Item* folder);

    PadTree& m_tree;
    PadForms& m_forms;
    PadFiles* m_otherPane = nullptr;
};
