/*
 * Carries out the editing commands of one pane. Creating and renaming commands get their item from
 * SelectionToChange, while the Can... checks read the plain selection. A new folder or request is
 * inserted under a unique name and put into label editing, and the typed name comes to
 * OnEndlabeleditMibTree, which passes it on by the kind of item; a chart comes from a wizard
 * instead. Deleting splits into files, request items and MIB branches, and the last two drop the
 * remembered items before anything goes.
 */
#include "editor/mib/PadEdits.h"

#include "charts/wizard/ChartWizard.h"
#include "core/NameRules.h"
#include "core/Paths.h"
#include "editor/dialogs/EditMibNodeDlg.h"
#include "editor/dialogs/EditTrapNodeDlg.h"
#include "editor/mib/BranchCopy.h"
#include "editor/mib/EditorItems.h"
#include "editor/mib/PadForms.h"
#include "editor/mib/PadTree.h"
#include "editor/mib/RememberedItems.h"
#include "editor/mib/TreePaste.h"
#include "mib/dialogs/FileNames.h"
#include "mib/dialogs/NodeRules.h"
#include "mib/tree/MibTreeLoader.h"
#include "model/forms/FormNode.h"
#include "ui/dialogs/YesToAllDlg.h"

#include <platform/app/ZuCWinApp.h>
#include <platform/mibmodel/ExprNode.h>
#include <platform/mibmodel/MibNode.h>
#include <platform/mibmodel/RootNode.h>
#include <platform/system/Files.h>
#include <platform/system/Prompts.h>
#include <zusnmp/ChartProperties.h>

#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace {

struct NewRequest {
    RequestType type;
    ItemKind kind;
    const char* baseName;
    const char* command;
};

// Keyed by the request type of the selected folder. Trap has no row, so NewRequestIn gives null in
// a trap folder; traps are made by OnNewTrapObject.
constexpr NewRequest NewRequests[] = {
    {RequestType::List, ItemKind::List, "New List", "New List Request"},
    {RequestType::Table, ItemKind::Table, "New Table", "New Table Request"},
    {RequestType::Chart, ItemKind::Chart, "New Chart", "New Chart Request"},
    {RequestType::Form, ItemKind::Form, "New Form", "New Form Request"},
    {RequestType::Expression, ItemKind::Expression, "New Expression", "New Expression"},
};

/// What can be created in a folder; null for any other item.
const NewRequest* NewRequestIn(const QTreeWidgetItem* folder)
{
    const auto* found = std::ranges::find(NewRequests, CMibTree::GetRequestType(folder), &NewRequest::type);
    // The type alone does not suffice, since a request inside the folder can have it too; the item
    // must be a folder as well.
    return IsRequestFolder(folder) && found != std::end(NewRequests) ? found : nullptr;
}

QString DeleteQuestion(const QList<QTreeWidgetItem*>& items)
{
    // The parent of the first item speaks for the whole list, as it does in DeleteRequestItems.
    const bool inChart = CMibTree::IsChartRequest(items.front()->parent());
    if (items.size() > 1) {
        return inChart ? "Do you want to delete selected items and the associated chart items?"
                       : "Do you want to delete selected items?";
    }
    return QString(inChart ? "Do you want to delete \"%1\" and the associated chart item(s)?"
                           : "Do you want to delete \"%1\"?")
        .arg(items.front()->text(0));
}

void DeleteChartItemsOf(const QTreeWidgetItem* source)
{
    // Has to run while the item is still in the tree, because the chart is found through its
    // parent and the chart items through its label or text. Outside a chart nothing happens.
    auto* chart = CMibTree::Data<CChartProperties>(source->parent());
    if (!chart)
        return;
    if (const auto* node = CMibTree::Data<CMibNode>(source))
        chart->DeleteItems(ChartItemKind::MibObject, node->GetFullLabel());
    else
        chart->DeleteItems(ChartItemKind::Expression, source->text(0));
}

} // namespace

bool PadEdits::CanAddFolder() const
{
    return IsRequestFolder(m_tree.Selection()) && !CMibTree::IsLocked(m_tree.Selection());
}

bool PadEdits::CanAddRequest() const
{
    return CanAddFolder() && NewRequestIn(m_tree.Selection());
}

QString PadEdits::AddRequestText() const
{
    return CanAddRequest() ? NewRequestIn(m_tree.Selection())->command : "Request Object";
}

PadEdits::Item* PadEdits::InsertNewItem(Item* folder, ItemKind kind, const QString& baseName, int position)
{
    // The base name is a proposal: if a sibling has it or the result is too long, the item gets
    // another. Callers that need the name must read it from the item.
    Item* item = m_tree.Insert(kind, folder, UniqueRequestName(m_tree, folder, baseName), position);
    CMibTree::ItemHasNoChildren(item);
    ShowAddedChildren(folder);
    m_tree.setCurrentItem(item);
    return item;
}

void PadEdits::OnNewFolder()
{
    if (!CanAddFolder()) {
        Prompts::Beep();
        return;
    }
    // New folders go to the top of their parent, whereas requests are appended at its end.
    InsertNewItem(m_tree.SelectionToChange(), ItemKind::Folder, "New Folder", CMibTree::First);
    OnRename();
}

void PadEdits::OnNewRequestObject()
{
    // With no selection, or with a top-level item, the user is told where to click; an unsuitable
    // item inside a file gets just a beep.
    if (!m_tree.Selection() || !m_tree.Selection()->parent()) {
        Prompts::Warning(&m_tree, "Please select a node in the request tree.");
        return;
    }
    if (!CanAddRequest()) {
        Prompts::Beep();
        return;
    }
    // CanAddRequest has just found a row for this selection, so the result is not null here.
    const NewRequest& request = *NewRequestIn(m_tree.Selection());
    Item* folder = m_tree.SelectionToChange();
    // A chart takes its own path before anything is inserted, so cancelling the wizard leaves no
    // empty item behind.
    if (request.kind == ItemKind::Chart) {
        DoChartWizard(folder, UniqueRequestName(m_tree, folder, request.baseName));
        return;
    }
    Item* item = InsertNewItem(folder, request.kind, request.baseName, CMibTree::Last);
    if (request.kind == ItemKind::Form)
        CMibTree::SetItemData(item, std::make_shared<CFormNode>());
    else if (request.kind == ItemKind::Expression)
        CMibTree::SetItemData(item, std::make_shared<CExprNode>());
    // The text is set already, but only now does a form have data that can take it as its title.
    SetRequestName(item, item->text(0));
    OnRename();
}

void PadEdits::DoChartWizard(Item* folder, const QString& proposedName)
{
    const std::shared_ptr<CChartProperties> chart = ChartWizard(m_tree, folder, proposedName, &m_tree).Run();
    // The wizard gives null when no chart came of it, and the tree is then left as it was.
    if (!chart)
        return;
    Item* item = InsertNewItem(folder, ItemKind::Chart, chart->m_strTitle, CMibTree::Last);
    CMibTree::SetItemData(item, chart);
    // Follows SetItemData, since the expression items are derived from the chart that the item
    // holds.
    m_tree.SyncExprNodes(item);
}

void PadEdits::OnNewMibObject()
{
    Item* target = m_tree.SelectionToChange();
    Item* request = RequestOf(target);
    if (!request)
        return;
    const bool isTable = CMibTree::IsTableRequest(request);
    // A new column has to share its entry with those already there, so one of them is taken as the
    // model: the selected one, or the first if the table itself is selected. If that is
    // 1.3.6.1.2.1.2.2.1.2, the dialog gets 1.3.6.1.2.1.2.2.1; an empty table passes no OID.
    const Item* column = target == request ? request->child(0) : target;
    CEditMibNodeDlg dialog(&m_tree,
                           {.numeric = CMibTree::IsChartRequest(request) || CMibTree::IsExpressionRequest(request),
                            .tableColumn = isTable,
                            .tableEntryOid = isTable && column ? ParentOid(OidOf(column)) : QString()});
    if (dialog.exec() != QDialog::Accepted)
        return;
    // From here on the object is treated like a pasted one: a duplicate gives null, and
    // AfterPastedItem may still remove the item. Its result matters just for a series of objects,
    // and here there is one.
    if (Item* item = TreePaste{m_tree}.InsertMibObject(std::make_shared<CMibNode>(dialog.Node()), request))
        TreePaste{m_tree}.AfterPastedItem(item, target == request, {});
}

void PadEdits::OnNewTrapObject()
{
    Item* target = m_tree.SelectionToChange();
    if (!target)
        return;
    CEditTrapNodeDlg dialog(&m_tree);
    // With a request selected, the trap goes to the top of the receiving folder; with the folder
    // itself selected, it goes to the end.
    if (dialog.exec() == QDialog::Accepted)
        TreePaste{m_tree}.PasteTrap(dialog.Trap(), ReceiverOf(target),
                                    RequestOf(target) ? CMibTree::First : CMibTree::Last);
}

void PadEdits::OnRename()
{
    if (Item* item = m_tree.SelectionToChange(); item && m_tree.CanEditLabel(item, true)) {
        m_tree.scrollToItem(item);
        m_tree.editItem(item);
    }
}

void PadEdits::OnEndlabeleditMibTree(Item* item, QString name)
{
    // An unchanged or blank name ends the edit without a message, and the old one stays.
    if (name == item->text(0) || name.trimmed().isEmpty())
        return;
    // Cut before the checks below, so that they compare the name as it will be kept: two long
    // names may differ only in the part that is lost.
    if (item->parent())
        name.truncate(MaxNameLength);
    if (!CheckItemName(&m_tree, name))
        return;
    const auto isNamesake = [&](const Item* sibling) { return sibling != item && sibling->text(0) == name; };
    if (std::ranges::any_of(m_tree.Children(item->parent()), isNamesake)) {
        Prompts::Error(
            &m_tree,
            QString("An object with the name \"%1\"\nalready exists. Please choose a different name.").arg(name));
    } else if (m_tree.IsRootItem(item)) {
        RenameFile(item, name);
    } else if (CMibTree::IsDirectory(item)) {
        RenameDirectory(item, name);
    } else {
        RenameInDeviceType(item, name);
    }
}

void PadEdits::RenameFile(Item* root, const QString& name)
{
    CRootNode& file = *CMibTree::Data<CRootNode>(root);
    // The extension stays as the file has it: ".MIR" as a new device type gets it, or as it was imported.
    const QString path = CombinePath(GetFolderOfPath(file.m_path), name + '.' + QFileInfo(file.m_path).suffix());
    // The disk comes first. If it refuses, the path, the subtypes and the text keep the old name,
    // and the tree still matches the file.
    if (!Files::Rename(file.m_path, path)) {
        Prompts::Error(&m_tree, QString("Failed to rename file from %1 to %2").arg(file.m_path, path));
        return;
    }
    file.m_path = path;
    // The top of the subtypes bears the name of the device type, so it changes along with it.
    if (file.m_subtypes)
        file.m_subtypes->m_name = name;
    root->setText(0, name);
}

void PadEdits::RenameDirectory(Item* directory, const QString& name)
{
    // The only folders that the panes list are the model folders.
    const QString from = Files::Resolve(CombinePath(ZuCWinApp::GetDefSnmpPath(), CMibTree::GetDirectory(directory)));
    const QString to = CombinePath(GetFolderOfPath(from), name);
    if (!Files::Rename(from, to)) {
        Prompts::Error(&m_tree, QString("Failed to rename directory from %1 to %2").arg(from, to));
        return;
    }
    directory->setText(0, name);
    // The items below still hold paths through the old folder; without new ones, a later save or
    // delete would look for files that have moved.
    MibTreeLoader::RepathFilesBelow(directory, from, to);
    // The other pane lists the same model folders. It is null until SetOtherTree has been called.
    if (m_otherTree)
        m_otherTree->Loader().SynchronizeOtherTree(from, to);
}

void PadEdits::RenameInDeviceType(Item* item, const QString& name)
{
    const bool isReferenced = CMibTree::IsExpressionSubObject(item);
    // Forms refer to an expression by its path, and an open designer works on a form outside this
    // rename. So the forms are closed first, and the rename is dropped if the user cancels or the
    // forms cannot be settled.
    if (isReferenced && !m_forms.EditedForms().isEmpty()) {
        const auto answer = Prompts::Message(&m_tree, QMessageBox::Question,
                                             "The open forms must be closed before renaming expression/path. "
                                             "You can choose to keep or drop modifications to the forms.",
                                             QMessageBox::Ok | QMessageBox::Cancel);
        if (answer != QMessageBox::Ok || !m_forms.SaveRegisteredForms())
            return;
    }
    // What is still in the file would not be found under the new name.
    m_tree.LoadAllRequests(CMibTree::GetParentRootItem(item));
    // The path contains the name, so the old one must be read before SetRequestName and the new
    // one after it; the forms and charts need both.
    const QString oldPath = CMibTree::GetExprPath(item);
    SetRequestName(item, name);
    if (isReferenced)
        TreePaste{m_tree}.RenameExpressionsInForms(item, oldPath, CMibTree::GetExprPath(item));
    CMibTree::SetModified(item);
}

bool PadEdits::CanDelete() const
{
    const Item* item = m_tree.Selection();
    // An entry for an unreadable file can be deleted although it offers nothing else to work on.
    if (!CMibTree::UnreadableFile(item).isEmpty())
        return true;
    return !CMibTree::IsDirectory(item) && !CMibTree::IsRequestRoot(item) && !CMibTree::IsLocked(item);
}

void PadEdits::OnDelete()
{
    // Taken first, by the plain selection, as CanDelete does; DeleteFile then gets the path from
    // UnreadableFile if the item has no file data.
    if (Item* selection = m_tree.Selection(); !CMibTree::UnreadableFile(selection).isEmpty()) {
        DeleteFile(selection);
        return;
    }
    if (CMibTree::IsDirectory(m_tree.Selection()) || CMibTree::IsRequestRoot(m_tree.Selection()))
        return;
    Item* item = m_tree.SelectionToChange();
    if (!item)
        return;
    // A root item means the file itself on either side, so it is tested before the sides part.
    if (m_tree.IsRootItem(item))
        DeleteFile(item);
    else if (m_tree.IsRequestSide())
        DeleteRequestItems();
    else
        OnDeleteMibBranch();
}

void PadEdits::DeleteFile(Item* root)
{
    const auto* data = CMibTree::Data<CRootNode>(root);
    const QString path = data ? data->m_path : CMibTree::UnreadableFile(root);
    // Open forms are checked before the question, so the user does not confirm a deletion that is
    // then refused.
    if (!m_forms.CheckNoFormIsOpen({root}) ||
        !Prompts::Confirm(&m_tree, QString("Do you really want to delete %1?").arg(path)))
        return;
    // A file that is already gone counts as deleted: remove() fails, but nothing exists at the
    // path, and the item goes as well.
    if (QFile::remove(path) || !Files::Exists(path))
        CMibTree::DeleteItem(root);
    else
        Prompts::Error(&m_tree, QString("Failed to delete %1.").arg(path));
}

void PadEdits::DeleteRequestItems()
{
    m_remembered.Remember(m_tree, m_tree.GetSelectedItems());
    // A list of its own, so that Forget() below does not empty it. The remembered items are
    // dropped even if the user then answers No, and no pointer to a deleted item stays behind.
    const QList<Item*> items = m_remembered.Items();
    if (!m_forms.CheckNoFormIsOpen(items))
        return;
    m_remembered.Forget();
    if (!Prompts::Confirm(&m_tree, DeleteQuestion(items)))
        return;

    // Fetched before the loop, after which the items can no longer be asked for their parent.
    Item* parent = items.front()->parent();
    for (Item* item : items) {
        DeleteChartItemsOf(item);
        CMibTree::DeleteItem(item);
    }
    CMibTree::SetModified(parent);
    // Without this the parent would still be marked as having children after the last one is gone.
    if (parent->childCount() == 0)
        CMibTree::ItemHasNoChildren(parent);
}

void PadEdits::OnDeleteMibBranch()
{
    if (IsConventionItem(m_tree.Selection()))
        return;
    m_remembered.Forget();
    // Kept across the loop, so that "Yes to all" silences the later questions: with Yes for the
    // first of four branches and "Yes to all" for the second, the third and fourth go unasked.
    auto answer = CYesToAllDlg::Answer::Yes;
    for (Item* item : m_tree.GetSelectedItems()) {
        if (IsConventionItem(item))
            continue;
        if (answer != CYesToAllDlg::Answer::YesToAll) {
            answer = CYesToAllDlg::Ask(&m_tree, "Delete Objects",
                                       QString("\nDelete the following MIB branch:\n\n%1 ?").arg(item->text(0)));
        }
        // Branches deleted before the Cancel stay deleted, as each is removed from the file at
        // once.
        if (answer == CYesToAllDlg::Answer::Cancel)
            return;
        if (answer == CYesToAllDlg::Answer::No)
            continue;
        // The file is changed first and the item removed only on success, so the tree does not
        // lose a branch that the file still has. A failure ends the loop.
        if (!DeleteBranch(item)) {
            Prompts::Error(&m_tree, QString("Failed to delete \"%1\" from %2.")
                                        .arg(item->text(0), CMibTree::GetParentRootObj(item)->m_path));
            return;
        }
        CMibTree::DeleteItem(item);
    }
}
