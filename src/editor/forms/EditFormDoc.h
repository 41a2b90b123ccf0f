#pragma once

#include "model/forms/CtrlRectTrackerList.h"

#include <QObject>

#include <deque>

class CFormNode;
class CMibTree;
class QTreeWidgetItem;

/// The form in a designer window: a copy of a form request's controls, with their undo history.
class CEditFormDoc : public QObject {
    Q_OBJECT

public:
    static constexpr size_t MaxUndoSteps = 5;

    /// `item` is the form request in `tree`, with its MIB objects loaded. It must outlive the document.
    CEditFormDoc(const QString& title, const CFormNode& form, CMibTree& tree, QTreeWidgetItem* item);

    CMibTree& Tree() const { return m_tree; }
    QTreeWidgetItem* Item() const { return m_item; }
    CCtrlRectTrackerList& Controls() { return m_controls; }

    /// The objects of the form request, and then those that controls were given since the last save.
    CMibNodeList MibNodes() const;

    /// Gives a control the object that its value name stands for, or none.
    void BindMibNode(CCtrlRectTracker& control) const;

    /// Whether the form's request file is locked. Such a form can be edited, but not saved.
    bool IsLocked() const;
    bool IsModified() const { return m_modified; }
    void SetModified();

    /// Emits SaveRequested() unless the file is locked.
    void SaveNoAsk();

    /// Asks whether to save a modified form. False when the user cancels.
    bool SaveModified(QWidget* parent);

    /// The controls have been changed; `before` is what Undo() brings back.
    void RecordEdit(CCtrlRectTrackerList before);
    bool CanUndo() const { return !m_undo.empty(); }
    bool CanRedo() const { return !m_redo.empty(); }
    void Undo() { Restore(m_undo, m_redo); }
    void Redo() { Restore(m_redo, m_undo); }

signals:
    /// The MIB editor is to copy Controls() into the form request and mark its file as modified.
    void SaveRequested();

    /// The controls, or whether they are saved.
    void Changed();

private:
    using Snapshots = std::deque<CCtrlRectTrackerList>;

    static void Push(Snapshots& snapshots, CCtrlRectTrackerList controls);
    void Restore(Snapshots& from, Snapshots& to);

    QString m_title;
    CMibTree& m_tree;
    QTreeWidgetItem* m_item;
    CCtrlRectTrackerList m_controls;
    Snapshots m_undo;
    Snapshots m_redo;
    bool m_modified = false;
};
