#pragma once
// The files of a pane: compiled MIBs or device types, created, imported, copied from models, saved, locked, and
// closed.

#include <QString>

class CMibTree;
class CPadView;
class PadForms;
class QTreeWidgetItem;

class PadFiles {
public:
    using Item = QTreeWidgetItem;

    /// Closing a device type also closes the designer windows of its forms.
    PadFiles(CPadView& view, PadForms& forms);

    /// Lists the model folder and the pane's own folder.
    void LoadFiles();

    bool IsFileSelected() const;
    /// Whether it is the root of a file in a model folder.
    bool IsModelFile(const Item* item) const;

    /// See CPadView.
    bool NewRequestFile(const QString& folder, const QString& path, bool withDefaultRequests);
    bool AddCopyOfModel(const QString& model, const QString& path, Item* folder);
    Item* ShowFile(Item* folder, const QString& path);
    bool CloseAllRequestFiles();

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

    CPadView& m_view;
    CMibTree& m_tree;
    PadForms& m_forms;
};
