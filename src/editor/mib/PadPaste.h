#pragma once
// Copying, pasting, dragging and dropping in a pane: MIB objects and traps into requests, requests by way of the
// request clipboard, and branches of compiled MIBs into files of their own or into other compiled MIBs.

#include <QMetaObject>

class BranchCopy;
class CMibTree;
class CPadView;
class QMimeData;
class QTreeWidgetItem;
class RememberedItems;

class PadPaste {
public:
    using Item = QTreeWidgetItem;

    /// The remembered items are those of the whole editor, which this pane forgets when one of them leaves its tree.
    PadPaste(CPadView& view, RememberedItems& remembered);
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
    /// Whether a drag that enters the tree carries the remembered items.
    bool AcceptsDrag(const QMimeData* data) const;
    bool AcceptsDrop(Item* item) const;
    void Drop(Item* item);

    void OnSaveBranch();
    bool CanPasteBranch() const;
    void OnPasteBranch();

private:
    void PasteAndForget(Item* target);
    void DropOnForm(Item* form);
    void PasteSelectedBranch(Item* root);
    bool CopyBranches(bool (BranchCopy::*write)(const QString&), const QString& path);

    CPadView& m_view;
    CMibTree& m_tree;
    RememberedItems& m_remembered;
    QMetaObject::Connection m_dragBegun;
    QMetaObject::Connection m_rowsLeaving;
};
