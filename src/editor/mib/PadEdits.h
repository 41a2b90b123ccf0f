#pragma once
// What a pane's commands create, rename and delete: request folders, requests, MIB objects and traps in device
// types, files and model folders, and branches of compiled MIBs.

#include <QString>

class CMibTree;
class PadForms;
class PadTree;
class QTreeWidgetItem;
class RememberedItems;
enum class ItemKind : quint8;

class PadEdits {
public:
    using Item = QTreeWidgetItem;

    /// A form whose designer window is open is neither deleted nor has its expressions renamed. Deleting forgets
    /// the remembered items.
    PadEdits(PadTree& tree, PadForms& forms, RememberedItems& remembered)
        : m_tree(tree), m_forms(forms), m_remembered(remembered)
    {}

    /// The tree of the editor's other pane, which follows when a folder is renamed in this one.
    void SetOtherTree(CMibTree& other) { m_otherTree = &other; }

    bool CanAddFolder() const;
    void OnNewFolder();
    bool CanAddRequest() const;
    /// The text of the command that adds a request to the selected folder.
    QString AddRequestText() const;
    void OnNewRequestObject();
    void OnNewMibObject();
    void OnNewTrapObject();

    /// Starts editing the label of the selection.
    void OnRename();
    /// Renames what the item stands for, unless `name` is refused.
    void OnEndlabeleditMibTree(Item* item, QString name);

    bool CanDelete() const;
    void OnDelete();
    void OnDeleteMibBranch();

private:
    Item* InsertNewItem(Item* folder, ItemKind kind, const QString& baseName, int position);
    void DoChartWizard(Item* folder, const QString& proposedName);

    void RenameFile(Item* root, const QString& name);
    /// The other pane follows.
    void RenameDirectory(Item* directory, const QString& name);
    void RenameInDeviceType(Item* item, const QString& name);

    /// The file of a root item, or of one that stands for a file that cannot be read.
    void DeleteFile(Item* root);
    void DeleteRequestItems();

    PadTree& m_tree;
    PadForms& m_forms;
    RememberedItems& m_remembered;
    CMibTree* m_otherTree = nullptr;
};
