// The pane itself, how it answers expansion, keys and clicks, and the commands that it hands on to its parts.

#include <zusnmp/PadView.h>

#include "editor/mib/EditorItems.h"
#include "editor/mib/PadEdits.h"
#include "editor/mib/PadFiles.h"
#include "editor/mib/PadForms.h"
#include "editor/mib/PadPaste.h"
#include "editor/mib/PadTree.h"
#include "mib/tree/TreeFindDlg.h"
#include "model/mibfiles/RequestFiles.h"
#include <zusnmp/HelpTopics.h>

#include <platform/system/Prompts.h>

#include <QLabel>
#include <QVBoxLayout>

CPadView::CPadView(TreeSide side, RememberedItems& remembered, QWidget* parent)
    : QWidget(parent), m_tree(new PadTree(*this)), m_forms(std::make_unique<PadForms>(*this, remembered)),
      m_files(std::make_unique<PadFiles>(*this, *m_forms)), m_paste(std::make_unique<PadPaste>(*this, remembered)),
      m_edits(std::make_unique<PadEdits>(*this, *m_forms, remembered))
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
    m_files->LoadFiles();
}

CPadView::~CPadView()
{
    // The parts hold on to the tree, and it calls back into this view as it goes.
    m_edits.reset();
    m_paste.reset();
    m_files.reset();
    m_forms.reset();
    m_tree->disconnect(this);
    m_tree->model()->disconnect(this);
    delete m_tree;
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
    if (ShowsDeviceTypes() && !m_files->CanDeleteTree(item))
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
        m_edits->OnRename();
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
        m_files->OnModelImport();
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

// The editor's window runs these commands on the active pane.

bool CPadView::CanAddFolder() const
{
    return m_edits->CanAddFolder();
}

void CPadView::OnNewFolder()
{
    m_edits->OnNewFolder();
}

bool CPadView::CanAddRequest() const
{
    return m_edits->CanAddRequest();
}

QString CPadView::AddRequestText() const
{
    return m_edits->AddRequestText();
}

void CPadView::OnNewRequestObject()
{
    m_edits->OnNewRequestObject();
}

bool CPadView::CanDelete() const
{
    return m_edits->CanDelete();
}

void CPadView::OnDelete()
{
    m_edits->OnDelete();
}

void CPadView::RememberSelectedItems()
{
    m_paste->RememberSelectedItems();
}

bool CPadView::CanCopyObjects() const
{
    return m_paste->CanCopyObjects();
}

bool CPadView::CanCopyRequest() const
{
    return m_paste->CanCopyRequest();
}

void CPadView::OnCopyRequest()
{
    m_paste->OnCopyRequest();
}

bool CPadView::CanPasteRequest() const
{
    return m_paste->CanPasteRequest();
}

void CPadView::OnPasteRequest()
{
    m_paste->OnPasteRequest();
}

bool CPadView::CanPaste() const
{
    return m_paste->CanPaste();
}

void CPadView::OnPaste()
{
    m_paste->OnPaste();
}

bool CPadView::CanPasteTrap() const
{
    return m_paste->CanPasteTrap();
}

void CPadView::OnPasteTrap()
{
    m_paste->OnPasteTrap();
}

bool CPadView::CanPasteBranch() const
{
    return m_paste->CanPasteBranch();
}

void CPadView::OnPasteBranch()
{
    m_paste->OnPasteBranch();
}

bool CPadView::IsFileSelected() const
{
    return m_files->IsFileSelected();
}

bool CPadView::NewRequestFile(const QString& folder, const QString& path, bool withDefaultRequests)
{
    return m_files->NewRequestFile(folder, path, withDefaultRequests);
}

bool CPadView::AddCopyOfModel(const QString& model, const QString& path, Item* folder)
{
    return m_files->AddCopyOfModel(model, path, folder);
}

CPadView::Item* CPadView::ShowFile(Item* folder, const QString& path)
{
    return m_files->ShowFile(folder, path);
}

bool CPadView::SetLock(const QString& path, bool lock)
{
    return SetRequestFileLock(path, lock);
}

bool CPadView::CloseAllRequestFiles()
{
    return m_files->CloseAllRequestFiles();
}

void CPadView::OnFileImport()
{
    m_files->OnFileImport();
}

void CPadView::OnFileNewrequests()
{
    m_files->OnFileNewrequests();
}

bool CPadView::CanSaveRequestFile() const
{
    return m_files->CanSaveRequestFile();
}

void CPadView::OnSaveRequestFile()
{
    m_files->OnSaveRequestFile();
}

void CPadView::OnFileSaveAs()
{
    m_files->OnFileSaveAs();
}

void CPadView::OnLockMicFile()
{
    m_files->OnLockMicFile();
}
