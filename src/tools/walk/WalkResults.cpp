/*
 * Ties the model of walked rows to a list and a tree in the window's form. A selection in either
 * leads to ShowSelectedValue, which finds the row, shows its value and emits Changed. Commands
 * such as a double click go to the window first, and the setting of a value comes back through
 * SetWalkValue. A value that was set returns through UpdateValue, which brings the row, the tree
 * item and the value field into line.
 */
#include "tools/walk/WalkResults.h"

#include "mibcompiler/preload/ReceivedValues.h"
#include "tools/profiles/ListColumnWidths.h"
#include "tools/walk/SetWalkDlg.h"
#include "tools/walk/WalkStatusDlg.h"
#include "ui_WalkStatusDlg.h"

#include <platform/mibmodel/MibNode.h>
#include <platform/mibmodel/RootNode.h>
#include <platform/mibmodel/TrapNode.h>
#include <platform/system/Prompts.h>
#include <zusnmp/NodeDialogs.h>

#include <QKeyEvent>
#include <QMenu>

namespace {

constexpr auto ColumnsValue = "WalkProfileColumns";

} // namespace

WalkResults::WalkResults(CWalkStatusDlg& window, Ui::WalkStatusDlg& form) : m_window(window), m_form(form)
{
    SetUpList();
    SetUpTree();
    QSizePolicy keepsItsRoom = m_form.value->sizePolicy();
    // The value field is hidden when no row is selected; keeping its room stops the layout from
    // jumping at each change of selection.
    keepsItsRoom.setRetainSizeWhenHidden(true);
    m_form.value->setSizePolicy(keepsItsRoom);
}

WalkResults::~WalkResults()
{
    // Saved first, while the list still has its model and so its columns.
    SaveColumnWidthRow(*m_form.list, ColumnsValue, ';');
    // They outlive the rows, and signal as they empty.
    m_form.list->selectionModel()->disconnect(this);
    m_form.list->disconnect(this);
    m_form.tree->disconnect(this);
}

void WalkResults::SetUpList()
{
    ReportView* list = m_form.list;
    // Must come before the connection to selectionModel() below, because setModel gives the view a
    // new selection model.
    list->setModel(&m_rows);
    for (const auto& [column, width] :
         {std::pair{WalkRowsModel::OidColumn, 290}, {WalkRowsModel::TypeColumn, 80}, {WalkRowsModel::ValueColumn, 350}})
        list->setColumnWidth(column, width);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setContextMenuPolicy(Qt::ActionsContextMenu);
    connect(list->selectionModel(), &QItemSelectionModel::selectionChanged, this, &WalkResults::ShowSelectedValue);
    connect(list, &QAbstractItemView::doubleClicked, this, [this] { m_window.SetWalkValue(); });
    list->Features().SetCopier([this](const QModelIndexList& rows) { m_window.CopyListRows(rows); });
    // Loaded after the default widths are set, so that stored widths replace them.
    LoadColumnWidthRow(*list, ColumnsValue, ';');
}

void WalkResults::SetUpTree()
{
    CMibTree* tree = m_form.tree;
    tree->setSelectionMode(QAbstractItemView::SingleSelection);
    tree->setContextMenuPolicy(Qt::CustomContextMenu);
    tree->installEventFilter(this);
    connect(tree, &QWidget::customContextMenuRequested, this, &WalkResults::OnTreeRClick);
    connect(tree, &QTreeWidget::itemSelectionChanged, this, &WalkResults::ShowSelectedValue);
    connect(tree, &QTreeWidget::itemDoubleClicked, this, [this] { m_window.SetWalkValue(); });
}

bool WalkResults::IsListMode() const
{
    return m_form.results->currentWidget() == m_form.list;
}

bool WalkResults::HasTree() const
{
    return m_form.tree->topLevelItemCount() > 0;
}

bool WalkResults::CanSetValue() const
{
    return m_window.IsIdle() && GetSelectedRow() >= 0;
}

void WalkResults::AppendRows(const WalkRows& rows)
{
    // Changed is emitted for a batch that brings rows, not for an empty one.
    if (rows.Empty())
        return; // While the device takes its time, nothing is shown again.
    m_rows.Append(rows);
    emit Changed();
}

void WalkResults::Clear()
{
    m_form.tree->ClearTree();
    m_rows.Clear();
}

/// In the tree, a merged definition changes neither the OID of an item nor its type.
int WalkResults::GetSelectedRow() const
{
    if (IsListMode())
        return m_form.list->SelectedRow();
    // Gives null when nothing is selected. The row is then searched for by the item's OID, as the
    // tree keeps no row numbers here.
    const Item* item = m_form.tree->selectedItems().value(0);
    return HasWalkValue(item) ? m_rows.FindRow(CMibTree::GetMibPath(item)) : -1;
}

void WalkResults::ShowSelectedValue()
{
    // During a walk the selection counts as none, so the value field stays hidden and the label
    // speaks of discovered items.
    const int row = m_window.IsWalking() ? -1 : GetSelectedRow();
    m_form.valueLabel->setText(row >= 0 ? "Selected item value:" : "Discovered items:");
    m_form.value->setText(row >= 0 ? m_rows.Row(row).value : QString());
    // A long value shows its beginning.
    m_form.value->setCursorPosition(0);
    m_form.value->setVisible(row >= 0);
    emit Changed();
}

void WalkResults::SetListMode(bool listMode)
{
    m_form.results->setCurrentWidget(listMode ? static_cast<QWidget*>(m_form.list) : m_form.tree);
    m_form.results->currentWidget()->setFocus();
}

void WalkResults::SetWalkValue(const WalkTarget& target)
{
    // Also ensures that the row below is not -1.
    if (!CanSetValue())
        return;
    const int row = GetSelectedRow();
    // Brings the row into view before the dialog opens.
    if (IsListMode())
        m_form.list->scrollTo(m_rows.index(row, 0));
    CSetWalkDlg(&m_window, target, m_rows.Row(row), std::bind_front(&WalkResults::UpdateValue, this)).exec();
}

// Looks the row up by the OID in the binding instead of relying on the selection. An OID that is
// not among the rows is ignored.
void WalkResults::UpdateValue(const SnmpVarBind& binding)
{
    const QString oid = CSnmp::OidToString(binding.name);
    const int row = m_rows.FindRow(oid);
    if (row < 0)
        return;
    m_rows.SetValue(row, binding.value);
    if (Item* item = CMibTree::WalkOid(m_form.tree->topLevelItem(0), oid))
        SetItemWalkValue(*item, ReceivedValueText(binding));
    // The field holds a copy of the old text, so it has to be filled again after the row has
    // changed.
    ShowSelectedValue();
}

bool WalkResults::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress || static_cast<QKeyEvent*>(event)->key() != Qt::Key_F2)
        return QObject::eventFilter(watched, event);
    // Neither a folder, nor a file root such as the walk's, nor an item without data has properties to show.
    const Item* item = m_form.tree->currentItem();
    if (item && item->parent() && CMibTree::HasData(item) && !CMibTree::IsDirectory(item) &&
        !m_form.tree->IsRootItem(item))
        ShowNodeProperties(item);
    // F2 is consumed even when there is nothing to show; otherwise the tree would take it as its
    // own key for editing an item.
    return true;
}

void WalkResults::OnTreeRClick(const QPoint& position)
{
    Item* item = m_form.tree->itemAt(position);
    if (!item)
        return;
    // The commands act on the selected item, so the one under the pointer is made current before
    // the menu opens.
    m_form.tree->setCurrentItem(item);
    QMenu menu(&m_window);
    if (CMibTree::IsMibObject(item) || CMibTree::IsTrapObject(item)) {
        menu.addAction("MIB Object Proper&ties", this, [this, item] { ShowNodeProperties(item); });
        // Whether the window is idle is not asked here; SetWalkValue checks that when the command
        // runs.
        if (HasWalkValue(item))
            menu.addAction("Set MIB Object &Value", &m_window, &CWalkStatusDlg::SetWalkValue);
        menu.addSeparator();
    }
    menu.addAction("Identify MIB Nodes", &m_window, &CWalkStatusDlg::IdentifyNodes);
    // A scroll area reports the position in its viewport's coordinates, so the viewport does the
    // mapping.
    menu.exec(m_form.tree->viewport()->mapToGlobal(position));
}

void WalkResults::ShowNodeProperties(const Item* item)
{
    if (!CMibTree::HasData(item))
        return Prompts::Beep();
    // The kinds are tried in turn: a trap, then a file root, whose path is shown, then a MIB node.
    if (CTrapNode* trap = CMibTree::IsTrapRequest(item) ? CMibTree::Data<CTrapNode>(item) : nullptr) {
        DoPropertiesDialog_TrapNode(&m_window, *trap);
    } else if (const auto* root = CMibTree::Data<CRootNode>(item)) {
        Prompts::Information(&m_window, root->m_path);
    } else if (CMibNode* node = CMibTree::Data<CMibNode>(item)) {
        // A node without an OID of its own is shown with the one that its place in the tree gives.
        const QString oid = node->m_oid.isEmpty() ? CMibTree::GetMibPath(item) : node->m_oid;
        DoPropertiesDialog_MibNode(&m_window, *node, {.oid = oid, .readOnly = true, .rowIdShown = false});
    }
}
