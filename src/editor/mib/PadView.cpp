// The pane itself, and how it answers expansion, keys and clicks with the commands of its parts.

#include <zusnmp/PadView.h>

#include "editor/mib/EditorItems.h"
#include "editor/mib/PadEdits.h"
#include "editor/mib/PadFiles.h"
#include "editor/mib/PadForms.h"
#include "editor/mib/PadPaste.h"
#include "editor/mib/PadTree.h"
#include "model/mibfiles/RequestFiles.h"
#include <zusnmp/HelpTopics.h>

#include <platform/system/Prompts.h>

#include <QLabel>
#include <QVBoxLayout>

CPadView::CPadView(TreeSide side, RememberedItems& remembered, QWidget* parent)
    : QWidget(parent), m_tree(new PadTree(side, remembered, this)),
      m_forms(std::make_unique<PadForms>(*m_tree, remembered)), m_files(std::make_unique<PadFiles>(*m_tree, *m_forms)),
      m_paste(std::make_unique<PadPaste>(*m_tree, *m_files, remembered)),
      m_edits(std::make_unique<PadEdits>(*m_tree, *m_forms, remembered))
{
    const bool showsDeviceTypes = m_tree->IsRequestSide();
    setFocusProxy(m_tree);
    Prompts::SetHelpTopic(this, showsDeviceTypes ? DeviceTypesHelpTopic : CompiledMibsHelpTopic);

    auto* caption = new QLabel(showsDeviceTypes ? "  Device Types (Requests):" : "  Compiled MIBs:");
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
    connect(m_tree, &PadTree::EditKeyPressed, this, &CPadView::OnEditKey);
    connect(m_tree, &PadTree::DeleteKeyPressed, this, [this] { m_edits->OnDelete(); });
    connect(m_tree, &PadTree::MenuRequested, this, &CPadView::PopupMenu);
    connect(m_tree, &PadTree::LabelEdited, this,
            [this](Item* item, const QString& text) { m_edits->OnEndlabeleditMibTree(item, text); });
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

void CPadView::SetOtherPane(CPadView& other)
{
    m_files->SetOtherPane(other.Files());
    m_edits->SetOtherTree(other.Tree());
}

bool CPadView::SetLock(const QString& path, bool lock)
{
    return SetRequestFileLock(path, lock);
}

void CPadView::OnItemCollapsed(Item* item)
{
    if (item->childCount() > 0 && (m_tree->IsRootItem(item) || CMibTree::IsDirectory(item)))
        m_files->UnloadItem(item);
}

void CPadView::OnEditKey()
{
    Item* item = m_tree->Selection();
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
    Item* item = m_tree->Selection();
    if (!item || CMibTree::IsKind(item, ItemKind::Import))
        return;
    const bool showsDeviceTypes = m_tree->IsRequestSide();
    if (showsDeviceTypes && (m_tree->IsRootItem(item) || CMibTree::IsDirectory(item))) {
        if (m_files->UnloadItem(item))
            item->setExpanded(true);
    } else if (showsDeviceTypes && (CMibTree::IsMibObject(item) || CMibTree::IsTrapRequest(item))) {
        m_forms->DoPropertiesDialog(item);
    } else {
        item->setExpanded(!item->isExpanded());
    }
}

void CPadView::OnCtlReturnMibTree()
{
    if (Item* item = m_tree->Selection(); m_forms->HasProperties(item))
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
    else if (CMibTree::IsTC(item) || (m_tree->IsRequestSide() && isRequestContent))
        m_forms->DoPropertiesDialog(item);
}
