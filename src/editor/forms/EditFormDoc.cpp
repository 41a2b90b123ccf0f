/*
 * Holds the controls being designed and ties them by name to the MIB objects of the form request.
 * An edit hands its earlier state to RecordEdit(), and Undo() and Redo() exchange whole lists of
 * controls through Restore(). Edits, undo steps and saves all end in Changed(), which tells the
 * views to refresh.
 */
#include "editor/forms/EditFormDoc.h"

#include "mib/tree/FormNodeTree.h"
#include "model/forms/FormNode.h"

#include <platform/system/Prompts.h>
#include <zusnmp/MibTree.h>

CEditFormDoc::CEditFormDoc(const QString& title, const CFormNode& form, CMibTree& tree, QTreeWidgetItem* item)
    : m_title(title), m_tree(tree), m_item(item), m_controls(form.m_controls)
{
    for (const auto& control : m_controls) {
        control->m_selected = false;
        // Cleared before binding, since MibNodes() also collects the controls' objects and would
        // find this control's old one.
        control->m_mibNode.Clear();
        BindMibNode(*control);
    }
}

CMibNodeList CEditFormDoc::MibNodes() const
{
    CMibNodeList nodes;
    for (const QTreeWidgetItem* child : m_tree.Children(m_item)) {
        if (const auto* node = CMibTree::Data<CMibNode>(child))
            nodes.push_back(*node);
    }
    for (const auto& control : m_controls) {
        const CMibNode& node = control->m_mibNode;
        // Two controls that show the same object add it once.
        if (!node.m_oid.isEmpty() && std::ranges::count(nodes, node.GetFullLabel(), &CMibNode::GetFullLabel) == 0)
            nodes.push_back(node);
    }
    return nodes;
}

void CEditFormDoc::BindMibNode(CCtrlRectTracker& control) const
{
    const CMibNodeList nodes = MibNodes();
    const auto named = std::ranges::find(nodes, control.m_valueName, &CMibNode::GetFullLabel);
    // An expression gets no object even if its text equals a label, and an unknown name replaces
    // the old object with an empty one.
    control.m_mibNode = control.m_isExpression || named == nodes.end() ? CMibNode() : *named;
}

bool CEditFormDoc::IsLocked() const
{
    return CMibTree::IsLocked(m_item);
}

void CEditFormDoc::SetModified()
{
    m_modified = true;
    emit Changed();
}

void CEditFormDoc::SaveNoAsk()
{
    if (IsLocked())
        return;
    // A stored control has only its object's name; the object itself must be one of the request's.
    InsertMissingMibNodes(m_tree, m_item, MibNodes());
    emit SaveRequested();
    m_modified = false;
    emit Changed();
}

bool CEditFormDoc::SaveModified(QWidget* parent)
{
    // A locked form closes without a question, as its edits could not be saved.
    if (!m_modified || IsLocked())
        return true;
    const QMessageBox::StandardButton answer =
        Prompts::YesNoCancel(parent, QString("Do you want to save changes to %1 before closing?").arg(m_title));
    if (answer == QMessageBox::Yes)
        SaveNoAsk();
    return answer == QMessageBox::Yes || answer == QMessageBox::No;
}

void CEditFormDoc::RecordEdit(CCtrlRectTrackerList before)
{
    Push(m_undo, std::move(before));
    // The undone states no longer follow from the form as it is now.
    m_redo.clear();
    SetModified();
}

void CEditFormDoc::Push(Snapshots& snapshots, CCtrlRectTrackerList controls)
{
    // With five steps held, a sixth drops the oldest.
    if (snapshots.size() == MaxUndoSteps)
        snapshots.pop_front();
    snapshots.push_back(std::move(controls));
}

void CEditFormDoc::Restore(Snapshots& from, Snapshots& to)
{
    if (from.empty())
        return;
    // The current controls go to the other list as the snapshot takes their place, so control
    // pointers taken earlier no longer belong to the form.
    Push(to, std::exchange(m_controls, std::move(from.back())));
    from.pop_back();
    SetModified();
}
