// New folders, requests, MIB objects and traps.

#include <zusnmp/PadView.h>

#include "charts/wizard/ChartWizard.h"
#include "editor/dialogs/EditMibNodeDlg.h"
#include "editor/dialogs/EditTrapNodeDlg.h"
#include "editor/mib/EditorItems.h"
#include "editor/mib/TreePaste.h"
#include "mib/dialogs/NodeRules.h"
#include "model/forms/FormNode.h"

#include <platform/mibmodel/ExprNode.h>
#include <platform/system/Prompts.h>

#include <algorithm>

namespace {

// Adds new things to the tree on the user's command. The table below maps the request type of the
// selected folder to what can be made there, and both the checks and the commands read it, so the
// command text and the result agree. Folders and requests pass through InsertNewItem, which leaves
// the new item current for OnRename to edit. A chart is inserted only after its wizard has
// returned one. MIB objects and traps come from a dialog and are placed by TreePaste.
struct NewRequest {
    RequestType type;
    ItemKind kind;
    const char* baseName;
    const char* command;
};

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
    // A matching type is not enough, the item must also be a request folder. A type without an
    // entry ends at std::end, which becomes null here so that callers test one pointer.
    const auto* found = std::ranges::find(NewRequests, CMibTree::GetRequestType(folder), &NewRequest::type);
    return IsRequestFolder(folder) && found != std::end(NewRequests) ? found : nullptr;
}

} // namespace

bool CPadView::CanAddFolder() const
{
    return IsRequestFolder(Selection()) && !CMibTree::IsLocked(Selection());
}

// True guarantees that NewRequestIn gives an entry for the selection. AddRequestText and
// OnNewRequestObject rely on that when they dereference it without a test.
bool CPadView::CanAddRequest() const
{
    return CanAddFolder() && NewRequestIn(Selection());
}

QString CPadView::AddRequestText() const
{
    return CanAddRequest() ? NewRequestIn(Selection())->command : "Request Object";
}

CPadView::Item* CPadView::InsertNewItem(Item* folder, ItemKind kind, const QString& baseName, int position)
{
    // The name is made unique among what the folder holds before the item goes in, so the item's
    // text may differ from baseName.
    Item* item = m_tree->Insert(kind, folder, UniqueRequestName(*m_tree, folder, baseName), position);
    CMibTree::ItemHasNoChildren(item);
    ShowAddedChildren(folder);
    // OnRename takes no argument and works from the selection, so the new item has to be current
    // before it is called.
    m_tree->setCurrentItem(item);
    return item;
}

void CPadView::OnNewFolder()
{
    if (!CanAddFolder()) {
        Prompts::Beep();
        return;
    }
    InsertNewItem(SelectionToChange(), ItemKind::Folder, "New Folder", CMibTree::First);
    OnRename();
}

void CPadView::OnNewRequestObject()
{
    // An item without a parent gets an explanation, while an unsuitable or locked one further down
    // only gets a beep.
    if (!Selection() || !Selection()->parent()) {
        Prompts::Warning(this, "Please select a node in the request tree.");
        return;
    }
    if (!CanAddRequest()) {
        Prompts::Beep();
        return;
    }
    // This refers to the constant table, not to the tree, so it stays valid whatever happens to
    // the selection.
    const NewRequest& request = *NewRequestIn(Selection());
    Item* folder = SelectionToChange();
    if (request.kind == ItemKind::Chart) {
        DoChartWizard(folder, UniqueRequestName(*m_tree, folder, request.baseName));
        return;
    }
    Item* item = InsertNewItem(folder, request.kind, request.baseName, CMibTree::Last);
    // Forms and expressions need a model object from the start: DropOnForm, for one, does nothing
    // on a form without its CFormNode.
    if (request.kind == ItemKind::Form)
        CMibTree::SetItemData(item, std::make_shared<CFormNode>());
    else if (request.kind == ItemKind::Expression)
        CMibTree::SetItemData(item, std::make_shared<CExprNode>());
    SetRequestName(item, item->text(0));
    OnRename();
}

void CPadView::DoChartWizard(Item* folder, const QString& proposedName)
{
    const std::shared_ptr<CChartProperties> chart = ChartWizard(*m_tree, folder, proposedName, this).Run();
    // Without a chart nothing has been inserted yet, so there is nothing to undo.
    if (!chart)
        return;
    // The returned title need not be the proposed name, so InsertNewItem makes it unique once
    // more.
    Item* item = InsertNewItem(folder, ItemKind::Chart, chart->m_strTitle, CMibTree::Last);
    CMibTree::SetItemData(item, chart);
    m_tree->SyncExprNodes(item);
}

void CPadView::OnNewMibObject()
{
    Item* target = SelectionToChange();
    Item* request = RequestOf(target);
    if (!request)
        return;
    const bool isTable = CMibTree::IsTableRequest(request);
    // With the request itself selected, its first child stands for the columns. An empty table has
    // no such child, and the dialog then gets an empty entry OID.
    const Item* column = target == request ? request->child(0) : target;
    CEditMibNodeDlg dialog(this,
                           {.numeric = CMibTree::IsChartRequest(request) || CMibTree::IsExpressionRequest(request),
                            .tableColumn = isTable,
                            .tableEntryOid = isTable && column ? ParentOid(OidOf(column)) : QString()});
    if (dialog.exec() != QDialog::Accepted)
        return;
    if (Item* item = TreePaste{*m_tree}.InsertMibObject(std::make_shared<CMibNode>(dialog.Node()), request))
        TreePaste{*m_tree}.AfterPastedItem(item, target == request, {});
}

void CPadView::OnNewTrapObject()
{
    Item* target = SelectionToChange();
    if (!target)
        return;
    CEditTrapNodeDlg dialog(this);
    // Inside a request the trap goes to the front of the receiver, elsewhere to the end.
    if (dialog.exec() == QDialog::Accepted)
        TreePaste{*m_tree}.PasteTrap(dialog.Trap(), ReceiverOf(target),
                                     RequestOf(target) ? CMibTree::First : CMibTree::Last);
}
