#pragma once
// Copying, pasting, dragging and dropping in a pane: MIB objects and traps into requests, requests by way of the
// request clipboard, and branches of compiled MIBs into files of their own or into other compiled MIBs.

#include <QMetaObject>

class BranchCopy;
class PadFiles;
class PadTree;
class QTreeWidgetItem;
class RememberedItems;

class PadPaste {
public:
    using Item = QTreeWidgetItem;

    /// The remembered items are those of the whole editor, which this pane forgets when one of them leaves its tree.
    /// Pasted branches are shown by the pane's files. Drags and drops in the tree are this part's.
    PadPaste(PadTree& tree, PadFiles& files, RememberedItems& remembered);
    PadPaste(const PadPaste&) = delete;
    PadPaste& operator=(const PadPaste&) = delete;
    /// Forgets the remembered items if they are this pane's.
    ~PadPaste();

    void RememberSelectedItems();
    /// Whether a MIB object is among the remembered items.
    bool RemembersMibObjects() const;

    bool CanCopyObjects() const;
    bool CanCopyRequest() const;
    void OnCopyRequest();
    bool CanPasteRequest() const;
    void OnPasteRequest();
    bool CanPaste() const;
    void OnPaste();
    bool CanPasteTrap() const;
    void OnPasteTrap();

    /// Remembers the selection and drags it, if `item` may be dragged.
    void BeginDrag(Item* item);
    void Drop(Item* item);

    void OnSaveBranch();
    bool CanPasteBranch() const;
    void OnPasteBranch();

private:
    void PasteAndForget(Item* target);
    void DropOnForm(Item* form);
    void PasteSelectedBranch(Item* root);
    bool CopyBranches(bool (BranchCopy::*write)(const QString&), const QString& path);

    PadTree& m_tree;
    PadFiles& m_files;
    RememberedItems& m_remembered;
    QMetaObject::Connection m_dragBegun;
    QMetaObject::Connection m_dropped;
    QMetaObject::Connection m_rowsLeaving;
};
