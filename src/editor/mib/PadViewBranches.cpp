// Saving branches of a compiled MIB as a new file, and merging them into another.

#include <zusnmp/PadView.h>

#include "core/FlashScreenDlg.h"
#include "editor/mib/BranchCopy.h"
#include "editor/mib/DropRules.h"
#include "mib/dialogs/NewMirDlg.h"

#include <platform/mibmodel/RootNode.h>
#include <platform/system/Prompts.h>
#include <zusnmp/MibTree.h>

namespace {

/// The user is told about the items that are left out.
QList<QTreeWidgetItem*> BranchesAmong(QWidget* parent, const QList<QTreeWidgetItem*>& items)
{
    QList<QTreeWidgetItem*> branches;
    for (QTreeWidgetItem* item : items) {
        if (!CMibTree::IsFolderItem(item)) {
            Prompts::Information(
                parent, QString("\"%1\" is not a MIB branch and will be skipped in this \"branch copy\" operation.")
                            .arg(item->text(0)));
        } else if (CMibTree::IsMibObject(item)) {
            branches << item;
        }
    }
    return branches;
}

bool CopyBranches(QWidget* parent, bool (BranchCopy::*write)(const QString&), const QString& path)
{
    const QList<QTreeWidgetItem*> branches = BranchesAmong(parent, CPadView::m_DraggedItems);
    if (branches.isEmpty())
        return false;
    BranchCopy copy(branches);
    if (CFlashScreenDlg::Run(parent, CFlashScreenDlg::CopyingText, [&] { return (copy.*write)(path); }))
        return true;
    Prompts::Error(parent, QString("Failed to copy the MIB branch(es) to %1.").arg(path));
    return false;
}

} // namespace

void CPadView::OnSaveBranch()
{
    CNewMirDlg dialog(this, CNewMirDlg::Mode::SaveCompiledMib);
    if (dialog.exec() != QDialog::Accepted)
        return;
    RememberSelectedItems();
    if (CopyBranches(this, &BranchCopy::SaveAs, dialog.Path()))
        ShowFile(nullptr, dialog.Path());
}

bool CPadView::CanPasteBranch() const
{
    return AllowBranchDrop(Selection(), m_DraggedItems);
}

void CPadView::OnPasteBranch()
{
    if (CanPasteBranch())
        PasteSelectedBranch(Selection());
    else
        Prompts::Beep();
}

void CPadView::PasteSelectedBranch(Item* root)
{
    const QString path = CMibTree::Data<CRootNode>(root)->m_path;
    if (BranchCopy::IsOldLayout(path)) {
        Prompts::Error(this, QString("The file %1 is in old format.\nPlease save the MIB tree root of this file\n"
                                     "into a new file and try again.")
                                 .arg(path));
    } else if (CopyBranches(this, &BranchCopy::MergeInto, path)) {
        UnloadItem(root);
        CMibTree::ItemHasChildren(root);
    }
}
