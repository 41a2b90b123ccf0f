#include "tools/walk/WalkStatusDlg.h"

#include "tools/walk/SetWalkDlg.h"
#include "tools/walk/WalkFiles.h"
#include "ui_WalkStatusDlg.h"

#include <platform/mibmodel/MibNode.h>
#include <platform/mibmodel/RootNode.h>
#include <platform/mibmodel/TrapNode.h>
#include <platform/system/Prompts.h>
#include <zusnmp/NodeDialogs.h>

#include <QKeyEvent>
#include <QMenu>

void CWalkStatusDlg::SetUpResults()
{
    ReportView* list = m_ui->list;
    list->setModel(&m_rows);
    for (const auto& [column, width] :
         {std::pair{WalkRowsModel::OidColumn, 290}, {WalkRowsModel::TypeColumn, 80}, {WalkRowsModel::ValueColumn, 350}})
        list->setColumnWidth(column, width);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setContextMenuPolicy(Qt::ActionsContextMenu);
    connect(list->selectionModel(), &QItemSelectionModel::selectionChanged, this, &CWalkStatusDlg::ShowSelectedValue);
    connect(list, &QAbstractItemView::doubleClicked, this, &CWalkStatusDlg::SetWalkValue);

    CMibTree* tree = m_ui->tree;
    tree->setSelectionMode(QAbstractItemView::SingleSelection);
    tree->setContextMenuPolicy(Qt::CustomContextMenu);
    tree->installEventFilter(this);
    connect(tree, &QWidget::customContextMenuRequested, this, &CWalkStatusDlg::OnTreeRClick);

    connect(tree, &QTreeWidget::itemSelectionChanged, this, &CWalkStatusDlg::ShowSelectedValue);
    connect(tree, &QTreeWidget::itemDoubleClicked, this, &CWalkStatusDlg::SetWalkValue);

    QSizePolicy keepsItsRoom = m_ui->value->sizePolicy();
    keepsItsRoom.setRetainSizeWhenHidden(true);
    m_ui->value->setSizePolicy(keepsItsRoom);
    ShowSelectedValue();
}

int CWalkStatusDlg::RowCount() const
{
    return m_rows.rowCount();
}

bool CWalkStatusDlg::IsListMode() const
{
    return m_ui->results->currentWidget() == m_ui->list;
}

bool CWalkStatusDlg::HasTree() const
{
    return m_ui->tree->topLevelItemCount() > 0;
}

bool CWalkStatusDlg::CanSetValue() const
{
    return IsIdle() && GetSelectedRow() >= 0;
}

void CWalkStatusDlg::AppendRows(std::vector<WalkRow> rows)
{
    m_rows.Append(std::move(rows));
}

/// In the tree, a merged definition changes neither the OID of an item nor its type.
int CWalkStatusDlg::GetSelectedRow() const
{
    if (IsListMode())
        return m_ui->list->SelectedRow();
    const Item* item = m_ui->tree->selectedItems().value(0);
    return HasWalkValue(item) ? m_rows.FindRow(CMibTree::GetMibPath(item)) : -1;
}

void CWalkStatusDlg::ShowSelectedValue()
{
    const int row = IsWalking() ? -1 : GetSelectedRow();
    m_ui->valueLabel->setText(row >= 0 ? "Selected item value:" : "Discovered items:");
    m_ui->value->setText(row >= 0 ? m_rows.Row(row).value : QString());
    m_ui->value->setCursorPosition(0);
    m_ui->value->setVisible(row >= 0);
    emit StateChanged();
}

void CWalkStatusDlg::SetListMode(bool listMode)
{
    m_ui->results->setCurrentWidget(listMode ? static_cast<QWidget*>(m_ui->list) : m_ui->tree);
    m_ui->results->currentWidget()->setFocus();
    setFocusProxy(m_ui->results->currentWidget());
    if (!listMode && HasResults() && !HasTree())
        m_treeJobs.StartBuilding(m_target, m_rows.Rows());
    ShowSelectedValue();
}

void CWalkStatusDlg::ClearWalkResults()
{
    m_ui->tree->ClearTree();
    m_rows.Clear();
    SetStatus("Cleared", StatusImage::None);
}

void CWalkStatusDlg::SetWalkValue()
{
    if (!CanSetValue())
        return;
    const int row = GetSelectedRow();
    if (IsListMode())
        m_ui->list->scrollTo(m_rows.index(row, 0));
    CSetWalkDlg(this, m_target, m_rows.Row(row), std::bind_front(&CWalkStatusDlg::UpdateValue, this)).exec();
}

void CWalkStatusDlg::UpdateValue(const QString& oid, const QString& value)
{
    const int row = m_rows.FindRow(oid);
    if (row < 0)
        return;
    m_rows.SetValue(row, value);
    if (Item* item = CMibTree::WalkOid(m_ui->tree->topLevelItem(0), oid))
        SetItemWalkValue(*item, value);
    ShowSelectedValue();
}

bool CWalkStatusDlg::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress || static_cast<QKeyEvent*>(event)->key() != Qt::Key_F2)
        return QWidget::eventFilter(watched, event);
    // Neither a folder, nor a file root such as the walk's, nor an item without data has properties to show.
    const Item* item = m_ui->tree->currentItem();
    if (item && item->parent() && CMibTree::HasData(item) && !CMibTree::IsDirectory(item) &&
        !m_ui->tree->IsRootItem(item))
        ShowNodeProperties(item);
    return true;
}

void CWalkStatusDlg::OnTreeRClick(const QPoint& position)
{
    Item* item = m_ui->tree->itemAt(position);
    if (!item)
        return;
    m_ui->tree->setCurrentItem(item);
    QMenu menu(this);
    if (CMibTree::IsMibObject(item) || CMibTree::IsTrapObject(item)) {
        menu.addAction("MIB Object Proper&ties", this, [this, item] { ShowNodeProperties(item); });
        if (HasWalkValue(item))
            menu.addAction("Set MIB Object &Value", this, &CWalkStatusDlg::SetWalkValue);
        menu.addSeparator();
    }
    menu.addAction("Identify MIB Nodes", this, &CWalkStatusDlg::IdentifyNodes);
    menu.exec(m_ui->tree->viewport()->mapToGlobal(position));
}

void CWalkStatusDlg::IdentifyNodes()
{
    m_treeJobs.IdentifyNodes();
}

void CWalkStatusDlg::ShowNodeProperties(const Item* item)
{
    if (!CMibTree::HasData(item))
        return Prompts::Beep();
    if (CTrapNode* trap = CMibTree::IsTrapRequest(item) ? CMibTree::Data<CTrapNode>(item) : nullptr) {
        DoPropertiesDialog_TrapNode(this, *trap);
    } else if (const auto* root = CMibTree::Data<CRootNode>(item)) {
        Prompts::Information(this, root->m_path);
    } else if (CMibNode* node = CMibTree::Data<CMibNode>(item)) {
        const QString oid = node->m_oid.isEmpty() ? CMibTree::GetMibPath(item) : node->m_oid;
        DoPropertiesDialog_MibNode(this, *node, {.oid = oid, .readOnly = true, .rowIdShown = false});
    }
}

void CWalkStatusDlg::SaveWalkResults()
{
    WalkFiles(*this, *m_ui->list, *m_ui->tree).Save(m_target, RowCount(), IsListMode());
}

void CWalkStatusDlg::PrintWalkResults()
{
    WalkFiles(*this, *m_ui->list, *m_ui->tree).Print(m_target, IsListMode());
}
