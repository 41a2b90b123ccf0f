/*
 * Opens the dialog that fits a tree item's kind, and keeps track of the designer windows of forms.
 * DoPropertiesDialog() loads a request if needed and then dispatches on the item's data. A
 * designer window works on its own document, whose SaveRequested signal makes SaveForm() copy the
 * controls into the form node and mark the item modified. The window list holds plain item
 * pointers, so an item must not be deleted while its window is open; CheckNoFormIsOpen() and
 * SaveRegisteredForms() exist to keep that order.
 */
#include "editor/mib/PadForms.h"

#include "charts/window/ChartExprDlg.h"
#include "devicewindow/forms/FormProperties.h"
#include "editor/forms/EditFormFrame.h"
#include "editor/mib/ChartEditing.h"
#include "editor/mib/EditorItems.h"
#include "editor/mib/PadTree.h"
#include "mib/tree/MibTreePaths.h"
#include "model/forms/FormNode.h"

#include <platform/app/ZuCWinApp.h>
#include <platform/mibmodel/ExprNode.h>
#include <platform/mibmodel/RootNode.h>
#include <platform/mibmodel/TrapNode.h>
#include <platform/system/Prompts.h>
#include <zusnmp/NodeDialogs.h>
#include <zusnmp/RootNode2Page.h>

#include <algorithm>

namespace {

// The result points into the file's own list, so it holds only until that list changes. Null when
// no name matches exactly.
const CTextualConvention* FindConvention(const CRootNode& file, const QString& name)
{
    const auto found = std::ranges::find(file.m_conventions, name, &CTextualConvention::m_name);
    return found != file.m_conventions.end() ? &*found : nullptr;
}

} // namespace

PadForms::~PadForms()
{
    for (const EditedForm& form : std::as_const(m_editedForms))
        delete form.frame;
}

void PadForms::OnProperties()
{
    DoPropertiesDialog(m_tree.Selection());
}

bool PadForms::HasProperties(const Item* item) const
{
    // Top-level items have no parent and so never offer properties here.
    if (!item || !item->parent())
        return false;
    if (!m_tree.IsRequestSide())
        return CMibTree::HasData(item);
    return CMibTree::IsMibObject(item) || CMibTree::IsTrapRequest(item) || CMibTree::IsFormRequest(item) ||
           CMibTree::IsChartRequest(item) || CMibTree::IsExpressionRequest(item) ||
           CMibTree::IsRequestObject(item->parent());
}

void PadForms::DoPropertiesDialog(Item* item)
{
    // Loading comes first, so that the tests below judge the request's loaded data.
    if (m_tree.IsRequestSide() && CMibTree::IsRequestObject(item))
        m_tree.LoadRequest(item);

    // The first match decides. A referenced expression is tested before an expression request, so
    // an item that is both only has its formula shown. An item with data of another kind opens
    // nothing.
    if (!CMibTree::HasData(item)) {
        Prompts::Beep();
    } else if (CMibTree::IsMibObject(item)) {
        ShowMibObject(item);
    } else if (CMibTree::IsChartRequest(item)) {
        EditChartRequest(m_tree, item);
    } else if (CMibTree::IsFormRequest(item)) {
        OpenForm(item);
    } else if (auto* trap = CMibTree::Data<CTrapNode>(item)) {
        DoPropertiesDialog_TrapNode(
            &m_tree, *trap, {.editable = true, .withTriggers = m_tree.IsRequestSide(), .tree = &m_tree, .item = item});
    } else if (auto* file = CMibTree::Data<CRootNode>(item)) {
        DoPropertiesDialog_RootNode(&m_tree, *file, m_tree.IsRequestSide());
    } else if (const auto* convention = CMibTree::Data<CTextualConvention>(item)) {
        DoPropertiesDialog_TC(&m_tree, *convention);
    } else if (IsReferencedExpression(item)) {
        OnChartExprProperties(item);
    } else if (CMibTree::IsExpressionRequest(item)) {
        EditExpression(item);
    }
}

void PadForms::ShowMibObject(Item* item)
{
    // The node is used unchecked, so the caller must have tested IsMibObject().
    CMibNode& node = *CMibTree::Data<CMibNode>(item);
    const Item* request = item->parent();
    const bool inChart = CMibTree::IsChartRequest(request);
    // An object of a list request in an unlocked device type, for example, is editable, not in
    // absolute mode, and has its row ID both shown and required. In a chart it would be read-only
    // and absolute.
    const MibNodeDialogOptions options{
        .oid = OidOf(item),
        .readOnly = inChart || !m_tree.IsRequestSide() || CMibTree::IsLocked(item),
        .absoluteMode = inChart || CMibTree::IsFormRequest(request) || CMibTree::IsExpressionRequest(request),
        .rowIdRequired = CMibTree::IsListRequest(request),
        .rowIdShown = !CMibTree::IsTableRequest(request),
        .textualConvention = FindConvention(*CMibTree::GetParentRootObj(item), node.m_convention),
    };
    if (DoPropertiesDialog_MibNode(&m_tree, node, options)) {
        item->setText(0, node.Format());
        CMibTree::SetModified(item);
    }
}

void PadForms::OnFormProperties()
{
    Item* item = m_tree.Selection();
    m_tree.LoadAllRequests(CMibTree::GetParentRootItem(item));
    auto* form = CMibTree::Data<CFormNode>(item);
    if (form && EditFormProperties(*form, &m_tree, item, !CMibTree::IsLocked(item)))
        CMibTree::SetModified(item);
}

void PadForms::OnExprProperties()
{
    EditExpression(m_tree.Selection());
}

void PadForms::EditExpression(Item* item)
{
    m_tree.LoadAllRequests(CMibTree::GetParentRootItem(item));
    auto* expression = CMibTree::Data<CExprNode>(item);
    if (expression && DoPropertiesDialog_ExprNode(*expression, CMibTree::GetExprPath(item), m_tree, item))
        CMibTree::SetModified(item);
}

void PadForms::OnChartExprProperties(const Item* item)
{
    if (const auto* expression = CMibTree::Data<CExprNode>(item))
        CChartExprDlg(item->text(0), expression->m_expression, &m_tree).exec();
}

void PadForms::OpenForm(Item* item)
{
    CFormNode* form = CMibTree::Data<CFormNode>(item);
    // An open window is raised instead, which keeps it to one window per form.
    if (!form || IsFormOpen(item, true))
        return;
    form->m_title = item->text(0);
    auto* frame = new CEditFormFrame(MibTreePaths::GetFormPath(item), *form, m_tree, item, m_remembered);
    RegisterEditedForm(frame, item);
    ZuCWinApp::Get().ShowFrame(frame);
}

void PadForms::RegisterEditedForm(CEditFormFrame* frame, Item* item)
{
    m_editedForms.append({item, frame});
    // The lambda keeps the bare item pointer, so the item has to outlive the window's document.
    QObject::connect(&frame->Document(), &CEditFormDoc::SaveRequested, &m_tree, [this, item] { SaveForm(item); });
}

CEditFormFrame* PadForms::IsFormOpen(const Item* item, bool activate)
{
    const auto& open = EditedForms();
    const auto found = std::ranges::find(open, item, &EditedForm::item);
    if (found == open.end())
        return nullptr;
    CEditFormFrame* frame = found->frame;
    if (activate)
        frame->ActivateFrame();
    return frame;
}

void PadForms::SaveForm(Item* item)
{
    // The lookup skips hidden windows, so a save counts only while the window is still showing.
    if (CEditFormFrame* frame = IsFormOpen(item)) {
        CMibTree::Data<CFormNode>(item)->m_controls = frame->Document().Controls();
        CMibTree::SetModified(item);
    }
}

const QList<PadForms::EditedForm>& PadForms::EditedForms()
{
    // A window that the user has closed lingers, hidden, until its deferred deletion.
    m_editedForms.removeIf([](const EditedForm& form) { return !form.frame || form.frame->isHidden(); });
    return m_editedForms;
}

bool PadForms::CheckNoFormIsOpen(const QList<Item*>& items)
{
    // Stops at the first open form that is one of the items or lies below one, so the user is told
    // of one form at a time.
    for (const EditedForm& form : EditedForms()) {
        if (std::ranges::any_of(items, [&](const Item* item) { return IsWithin(form.item, item); })) {
            form.frame->ActivateFrame();
            Prompts::Error(&m_tree,
                           QString("You must close the form \"%1\" before deleting it.").arg(form.item->text(0)));
            return false;
        }
    }
    return true;
}

bool PadForms::SaveRegisteredForms()
{
    // Each deletion nulls the frame pointer, and the next EditedForms() call drops that entry,
    // which ends the loop. If the second of three windows refuses, the first is already gone and
    // the other two stay open.
    while (!EditedForms().isEmpty()) {
        CEditFormFrame* frame = m_editedForms.front().frame;
        if (!frame->CanClose())
            return false;
        delete frame; // Not later: its item may be about to go.
    }
    return true;
}
