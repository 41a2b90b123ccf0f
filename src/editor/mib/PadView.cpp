// The pane itself, and how it answers expansion, keys and clicks.

#include <zusnmp/PadView.h>

#include "core/HelpTopics.h"
#include "core/Paths.h"
#include "editor/mib/BranchCopy.h"
#include "editor/mib/EditorItems.h"
#include "editor/mib/PadForms.h"
#include "editor/mib/PadTree.h"
#include "mib/tree/MibTreeLoader.h"
#include "mib/tree/TreeFindDlg.h"

#include <platform/app/ZuCWinApp.h>
#include <platform/system/Prompts.h>

#include <QLabel>
#include <QVBoxLayout>

CPadView::CPadView(TreeSide side, QWidget* parent)
    : QWidget(parent), m_tree(new PadTree(*this)), m_forms(std::make_unique<PadForms>(*this))
{
    m_tree->SetSide(side);
    m_tree->setObjectName(ShowsDeviceTypes() ? "deviceTypes" : "compiledMibs");
    setFocusProxy(m_tree);
    Prompts::SetHelpTopic(this, ShowsDeviceTypes() ? DeviceTypesHelpTopic : CompiledMibsHelpTopic);

    auto* caption = new QLabel(ShowsDeviceTypes() ? "  Device Types (Requests):" : "  Compiled MIBs:");
    caption->setBuddy(m_tree);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    layout->addWidget(caption);
    layout->addWidget(m_tree);

    connect(m_tree, &QTreeWidget::itemExpanded, this, [this](Item* item) { m_tree->LoadChildren(item); });
    connect(m_tree, &QTreeWidget::itemCollapsed, this, &CPadView::OnItemCollapsed);
    connect(m_tree, &QTreeWidget::itemDoubleClicked, this, &CPadView::OnDblclkMibTree);
    connect(m_tree, &CMibTree::ReturnPressed, this, &CPadView::OnReturnMibTree);
    connect(m_tree, &CMibTree::CtrlReturnPressed, this, &CPadView::OnCtlReturnMibTree);
    connect(m_tree, &CMibTree::DragBegun, this, &CPadView::BeginDragMibTree);
    connect(m_tree->model(), &QAbstractItemModel::rowsAboutToBeRemoved, this,
            [this](const QModelIndex& parent, int first, int last) {
                for (int row = first; row <= last; ++row)
                    NeedResetDraggedItems(m_tree->itemFromIndex(m_tree->model()->index(row, 0, parent)));
            });
    LoadFiles();
}

CPadView::~CPadView()
{
    if (m_pDraggedTree == m_tree)
        ForgetRememberedItems();
    m_forms.reset();
    m_tree->disconnect(this);
    m_tree->model()->disconnect(this);
    delete m_tree; // It calls back into this view.
}

void CPadView::LoadFiles()
{
    if (ShowsDeviceTypes()) {
        m_tree->Loader().LoadModelRequestDirectory(nullptr, ZuCWinApp::GetDefSnmpPath());
        m_tree->Loader().LoadRequestDirectory(nullptr, GetRequestsDir());
    } else {
        BranchCopy::DeleteTemporaryFile();
        m_tree->Loader().LoadModelMicDirectory(nullptr, ZuCWinApp::GetDefSnmpPath());
        m_tree->Loader().LoadMicDirectory(nullptr, GetCompiledDir());
    }
}

bool CPadView::ShowsDeviceTypes() const
{
    return m_tree->IsRequestSide();
}

CPadView::Item* CPadView::Selection() const
{
    Item* current = m_tree->currentItem();
    return current && current->isSelected() ? current : m_tree->GetSelectedItems().value(0);
}

bool CPadView::IsModelFile(const Item* item) const
{
    return m_tree->IsRootItem(item) && item->parent();
}

bool CPadView::IsFileSelected() const
{
    return m_tree->IsRootItem(Selection());
}

CPadView::Item* CPadView::SelectionToChange()
{
    Item* item = Selection();
    if (!item || CMibTree::IsLocked(item)) {
        Prompts::Beep();
        return nullptr;
    }
    if (Item* root = CMibTree::GetParentRootItem(item); ShowsDeviceTypes() && root && root != item)
        m_tree->LoadAllRequests(root);
    return item;
}

void CPadView::OnItemCollapsed(Item* item)
{
    if (item->childCount() > 0 && (m_tree->IsRootItem(item) || CMibTree::IsDirectory(item)))
        UnloadItem(item);
}

bool CPadView::UnloadItem(Item* item)
{
    if (ShowsDeviceTypes() && !CanDeleteTree(item))
        return false;
    m_tree->ClearCollapsingSubtree(item);
    return true;
}

bool CPadView::OnKeydownMibTree(int key)
{
    if (key == Qt::Key_F2)
        OnEditKey();
    else if (key == Qt::Key_Delete)
        OnDelete();
    else
        return false;
    return true;
}

void CPadView::OnEditKey()
{
    Item* item = Selection();
    if (!item || IsTopLevelDirectory(item) || IsConventionItem(item))
        return;
    if (CMibTree::IsMibObject(item) || CMibTree::IsTrapRequest(item) || CMibTree::IsChartRequest(item) ||
        IsReferencedExpression(item))
        m_forms->DoPropertiesDialog(item);
    else
        OnRename();
}

void CPadView::OnReturnMibTree()
{
    Item* item = Selection();
    if (!item || CMibTree::IsKind(item, ItemKind::Import))
        return;
    if (ShowsDeviceTypes() && (m_tree->IsRootItem(item) || CMibTree::IsDirectory(item))) {
        if (UnloadItem(item))
            item->setExpanded(true);
    } else if (ShowsDeviceTypes() && (CMibTree::IsMibObject(item) || CMibTree::IsTrapRequest(item))) {
        m_forms->DoPropertiesDialog(item);
    } else {
        item->setExpanded(!item->isExpanded());
    }
}

void CPadView::OnCtlReturnMibTree()
{
    Item* item = Selection();
    if (!item || !item->parent())
        return;
    const bool hasProperties = ShowsDeviceTypes()
                                   ? CMibTree::IsFormRequest(item) || CMibTree::IsRequestObject(item->parent())
                                   : CMibTree::HasData(item);
    if (hasProperties)
        m_forms->DoPropertiesDialog(item);
}

void CPadView::OnDblclkMibTree(Item* item)
{
    // With Ctrl, the first click may have taken the item out of the selection.
    m_tree->setCurrentItem(item, 0, QItemSelectionModel::ClearAndSelect);
    const bool isRequestContent = CMibTree::IsMibObject(item) || CMibTree::IsTrapRequest(item) ||
                                  CMibTree::IsFormRequest(item) || CMibTree::IsChartRequest(item) ||
                                  IsReferencedExpression(item);
    if (CMibTree::IsKind(item, ItemKind::Import))
        OnModelImport();
    else if (CMibTree::IsTC(item) || (ShowsDeviceTypes() && isRequestContent))
        m_forms->DoPropertiesDialog(item);
}

void CPadView::OnFind()
{
    const Item* item = Selection();
    if (ShowsDeviceTypes() || CMibTree::IsDirectory(item) || IsConventionItem(item))
        Prompts::Warning(this, "Select a node in the \"Compiled MIBs\" window.");
    else
        CTreeFindDlg(item, this).exec();
}

void CPadView::OnProperties()
{
    m_forms->DoPropertiesDialog(Selection());
}

void CPadView::OnFormProperties()
{
    m_forms->OnFormProperties();
}

void CPadView::OnExprProperties()
{
    m_forms->OnExprProperties();
}

void CPadView::OpenForm(Item* item)
{
    m_forms->OpenForm(item);
}

CEditFormFrame* CPadView::IsFormOpen(const Item* item, bool activate)
{
    return m_forms->IsFormOpen(item, activate);
}

void CPadView::SaveForm(Item* item)
{
    m_forms->SaveForm(item);
}

bool CPadView::SaveRegisteredForms()
{
    return m_forms->SaveRegisteredForms();
}
