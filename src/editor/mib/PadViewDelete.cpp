// Deleting files, requests and MIB branches.

#include <zusnmp/PadView.h>

#include "core/dialogs/YesToAllDlg.h"
#include "editor/mib/BranchCopy.h"
#include "editor/mib/EditorItems.h"
#include "editor/mib/PadForms.h"
#include "editor/mib/PadPaste.h"
#include "editor/mib/RememberedItems.h"

#include <platform/mibmodel/MibNode.h>
#include <platform/mibmodel/RootNode.h>
#include <platform/system/Files.h>
#include <platform/system/Prompts.h>
#include <zusnmp/ChartProperties.h>

#include <QFile>

namespace {

// Sends a deletion down one of three paths. A file root is removed from disk and then from the
// tree. In the device type pane the selected requests go after a single question, and their file
// is only marked as modified. In the other pane each MIB branch is confirmed and removed from its
// file in turn. The last two paths forget the remembered items before deleting, so that no
// remembered pointer outlives its item.
QString DeleteQuestion(const QList<QTreeWidgetItem*>& items)
{
    // The first item's parent speaks for the whole list, which therefore must not be empty.
    const bool inChart = CMibTree::IsChartRequest(items.front()->parent());
    if (items.size() > 1) {
        return inChart ? "Do you want to delete selected items and the associated chart items?"
                       : "Do you want to delete selected items?";
    }
    return QString(inChart ? "Do you want to delete \"%1\" and the associated chart item(s)?"
                           : "Do you want to delete \"%1\"?")
        .arg(items.front()->text(0));
}

// Has to run while the item is still in the tree, because both the chart and the key to search it
// by are read from there.
void DeleteChartItemsOf(const QTreeWidgetItem* source)
{
    // A parent that carries no chart leaves nothing to do, so callers need not check what kind of
    // request they are in.
    auto* chart = CMibTree::Data<CChartProperties>(source->parent());
    if (!chart)
        return;
    // Chart entries are found by the full label for a MIB object and by the displayed text for an
    // expression.
    if (const auto* node = CMibTree::Data<CMibNode>(source))
        chart->DeleteItems(ChartItemKind::MibObject, node->GetFullLabel());
    else
        chart->DeleteItems(ChartItemKind::Expression, source->text(0));
}

} // namespace

bool CPadView::CanDelete() const
{
    const Item* item = Selection();
    return !CMibTree::IsDirectory(item) && !CMibTree::IsRequestRoot(item) && !CMibTree::IsLocked(item);
}

void CPadView::OnDelete()
{
    if (CMibTree::IsDirectory(Selection()) || CMibTree::IsRequestRoot(Selection()))
        return;
    Item* item = SelectionToChange();
    if (!item)
        return;
    // The root test comes first: in the device type pane a root would otherwise be handled as a
    // request, and its file would stay on disk.
    if (m_tree->IsRootItem(item))
        DeleteFile(item);
    else if (ShowsDeviceTypes())
        DeleteRequestItems();
    else
        OnDeleteMibBranch();
}

void CPadView::DeleteFile(Item* root)
{
    const QString path = CMibTree::Data<CRootNode>(root)->m_path;
    // Open forms are checked before the question, so nobody confirms a deletion that cannot go
    // ahead.
    if (!m_forms->CheckNoFormIsOpen({root}) ||
        !Prompts::Confirm(this, QString("Do you really want to delete %1?").arg(path)))
        return;
    // A file that had already vanished makes remove fail, yet its item should still go, hence the
    // second test.
    if (QFile::remove(path) || !Files::Exists(path))
        CMibTree::DeleteItem(root);
    else
        Prompts::Error(this, QString("Failed to delete %1.").arg(path));
}

void CPadView::DeleteRequestItems()
{
    m_paste->RememberSelectedItems();
    // This copy keeps the pointers for the loop below after Forget has emptied the remembered
    // list.
    const QList<Item*> items = m_remembered.Items();
    if (!m_forms->CheckNoFormIsOpen(items))
        return;
    m_remembered.Forget();
    if (!Prompts::Confirm(this, DeleteQuestion(items)))
        return;

    // Taken before the loop, since the items can no longer be asked for their parent afterwards.
    Item* parent = items.front()->parent();
    for (Item* item : items) {
        DeleteChartItemsOf(item);
        CMibTree::DeleteItem(item);
    }
    CMibTree::SetModified(parent);
    // Only after the whole loop is it known whether the parent has become empty.
    if (parent->childCount() == 0)
        CMibTree::ItemHasNoChildren(parent);
}

void CPadView::OnDeleteMibBranch()
{
    if (IsConventionItem(Selection()))
        return;
    m_remembered.Forget();
    // Starting with Yes makes the first branch ask. After YesToAll the answer is no longer
    // overwritten: with three branches answered Yes and YesToAll, the third goes without a
    // question.
    auto answer = CYesToAllDlg::Answer::Yes;
    for (Item* item : m_tree->GetSelectedItems()) {
        if (IsConventionItem(item))
            continue;
        if (answer != CYesToAllDlg::Answer::YesToAll) {
            answer = CYesToAllDlg::Ask(this, "Delete Objects",
                                       QString("\nDelete the following MIB branch:\n\n%1 ?").arg(item->text(0)));
        }
        // Cancel ends the loop, but branches removed before it stay removed.
        if (answer == CYesToAllDlg::Answer::Cancel)
            return;
        if (answer == CYesToAllDlg::Answer::No)
            continue;
        // The item leaves the tree only after its branch has been deleted, so a failure leaves it
        // visible and its text available for the message.
        if (!DeleteBranch(item)) {
            Prompts::Error(this, QString("Failed to delete \"%1\" from %2.")
                                     .arg(item->text(0), CMibTree::GetParentRootObj(item)->m_path));
            return;
        }
        CMibTree::DeleteItem(item);
    }
}
