/*
 * Manages the list of items in a chart: checking, adding, editing, deleting and reordering them.
 * It works on its own copy of the items and rebuilds the list widget after each change, so rows
 * and m_items keep the same order. New and edited items pass through a wizard that works on a
 * separate item, which joins the list only when accepted. The request gives access to the MIB tree
 * and the objects; without one, the check marks are all that can be changed. OnApply() compares
 * the items with the original chart and may ask for a new chart name.
 */
#include "charts/pages/ChartItemsPage.h"

#include "charts/pages/ChItem0Page.h"
#include "charts/pages/ChItem3Page.h"
#include "charts/pages/ChItem4Page.h"
#include "charts/pages/ChItem5Page.h"
#include "charts/pages/ChItem6Page.h"
#include "charts/pages/ChartRequestEdit.h"
#include "charts/pages/SaveChartAsDlg.h"
#include "charts/pages/WzPropSheet.h"
#include "core/StringLists.h"
#include "ui_ChartItemsPage.h"

#include <platform/system/Prompts.h>

#include <algorithm>

namespace {

constexpr int MaxCheckedItems = 999;

} // namespace

CChartItemsPage::CChartItemsPage(const CChartProperties& chart, ChartRequestEdit* request)
    : m_ui(std::make_unique<Ui::ChartItemsPage>()), m_origChart(chart), m_request(request),
      m_items(CChartProperties(chart).m_Items)
{
    m_ui->setupUi(this);
    SetHelpTopic(ChartsHelpTopic);
    m_ui->items->ShowItems(m_items, -1);
    connect(m_ui->items, &QTreeWidget::itemChanged, this, &CChartItemsPage::OnCheckChanged);

    m_ui->editButtons->setVisible(request != nullptr);
    m_ui->editButtons->setEnabled(request != nullptr);
    // The handlers connected below use m_request without a test, so they are left unconnected when
    // there is none.
    if (!request)
        return;
    connect(m_ui->newItem, &QPushButton::clicked, this, &CChartItemsPage::OnNew);
    connect(m_ui->editItem, &QPushButton::clicked, this, &CChartItemsPage::OnEdit);
    connect(m_ui->deleteItem, &QPushButton::clicked, this, &CChartItemsPage::OnDelete);
    connect(m_ui->moveUp, &QPushButton::clicked, this, [this] { MoveBy(-1); });
    connect(m_ui->moveDown, &QPushButton::clicked, this, [this] { MoveBy(1); });

    // Queued, since editing replaces the row that the list is still working on.
    connect(m_ui->items, &QTreeWidget::doubleClicked, this, &CChartItemsPage::OnEdit, Qt::QueuedConnection);
}

CChartItemsPage::~CChartItemsPage() = default;

void CChartItemsPage::SetCheckMode(bool on)
{
    m_ui->items->SetCheckMode(on);
}

QStringList CChartItemsPage::Labels() const
{
    QStringList labels;
    for (const auto& item : m_items)
        labels << item->m_strLabel;
    return labels;
}

bool CChartItemsPage::CanCheckAnother() const
{
    // With 998 items checked there is room for one more; with 999 there is not.
    return std::ranges::count_if(m_items, [](const auto& item) { return item->m_bChecked; }) < MaxCheckedItems;
}

void CChartItemsPage::OnNew()
{
    // The proposed label counts as taken, so that the user thinks of one.
    auto item = std::make_unique<CChItPr>();
    item->m_strLabel = MakeUniqueName(Labels(), "New Item");
    const QStringList taken = Labels() << item->m_strLabel;
    AddItem(std::move(item), taken);
}

// Takes ownership of the item, which is destroyed if the wizard is cancelled. It needs a request,
// and the result tells whether the item was added.
bool CChartItemsPage::AddItem(std::unique_ptr<CChItPr> item, const QStringList& takenLabels)
{
    // An item that arrives checked loses its mark without a message when the limit is already
    // reached.
    item->m_bChecked = item->m_bChecked && CanCheckAnother();
    // The item is tied to the object the request finds for it. Whether there is one decides which
    // pages the wizard shows.
    item->m_pMibNode = m_request->FindObject(item->m_pMibNode);
    if (!DoItemPropertySheet(*item, takenLabels, true))
        return false;
    ApplyTrapSettingsOf(*item);
    m_items.push_back(std::move(item));
    m_ui->items->ShowItems(m_items, static_cast<int>(m_items.size()) - 1);
    return true;
}

void CChartItemsPage::OnEdit()
{
    const int row = m_ui->items->SelectedRow();
    if (row < 0)
        return;
    // The wizard writes into the item as the user moves on, so it gets a copy and Cancel leaves
    // the listed item as it was.
    CChItPr edited(*m_items[row]);
    if (!edited.IsExpression())
        edited.m_pMibNode = m_request->FindObject(edited.m_strSource);
    if (!DoItemPropertySheet(edited, Labels(), false))
        return;
    ApplyTrapSettingsOf(edited);
    *m_items[row] = edited;
    m_ui->items->ShowItems(m_items, row);
}

void CChartItemsPage::OnDelete()
{
    const int row = m_ui->items->SelectedRow();
    if (row < 0 ||
        !Prompts::Confirm(this, QString("Do you want to delete the chart item \"%1\"?").arg(m_items[row]->m_strLabel)))
        return;
    m_items.erase(m_items.begin() + row);
    // The row above the deleted one is selected: after row 3 goes, row 2. Deleting row 0 selects
    // the new row 0, or nothing if the list is now empty.
    m_ui->items->ShowItems(m_items, std::max(0, row - 1));
}

void CChartItemsPage::MoveBy(int step)
{
    const int row = m_ui->items->SelectedRow();
    const int target = row + step;
    // No selection is row -1, and a step down from there would give the valid target 0, so the row
    // is tested as well.
    if (row < 0 || target < 0 || target >= std::ssize(m_items)) {
        Prompts::Beep();
        return;
    }
    std::swap(m_items[row], m_items[target]);
    m_ui->items->ShowItems(m_items, target);
}

void CChartItemsPage::OnCheckChanged(QTreeWidgetItem* row)
{
    constexpr int Column = CChartItemColorListCtrl::CheckColumn;
    CChItPr& item = *m_items[m_ui->items->indexOfTopLevelItem(row)];
    const bool checked = row->checkState(Column) == Qt::Checked;
    // itemChanged covers any change to a row, so one that leaves the mark as stored is ignored.
    // This also ends the nested call made when a refused mark is taken back below.
    if (checked == item.m_bChecked)
        return;
    if (checked && !CanCheckAnother()) {
        row->setCheckState(Column, Qt::Unchecked);
        Prompts::Beep();
        Prompts::Error(this, "Please uncheck some other items first!");
        return;
    }
    item.m_bChecked = checked;
    SetModified();
}

bool CChartItemsPage::DoItemPropertySheet(CChItPr& item, const QStringList& labels, bool isNew)
{
    // The object page edits this copy, so Cancel leaves the request's object alone. It is declared
    // before the wizard because the page refers to it until the wizard is destroyed.
    CMibNode object = item.m_pMibNode ? *item.m_pMibNode : CMibNode();
    WzPropSheet wizard("Chart Item Properties", this);
    wizard.addPage(new CChItem0Page(item, labels, isNew));
    // An item with an object gets the object page; any other gets the expression page followed by
    // its indexes, in that order because the second reads the path chosen on the first.
    if (item.m_pMibNode) {
        wizard.addPage(new CChItem6Page(object));
    } else {
        wizard.addPage(new CChItem3Page(m_request->Tree(), m_request->ChartItem(), item, m_request->Import()));
        wizard.addPage(new CChItem4Page(m_request->Tree(), m_request->ChartItem(), item));
    }
    wizard.addPage(new CChItem5Page(item));
    if (wizard.exec() != QDialog::Accepted)
        return false;

    if (item.m_pMibNode)
        AttachObject(item, object);
    return true;
}

/// A new row ID changes the object's full label, so every item that reads the object has to follow.
void CChartItemsPage::AttachObject(CChItPr& item, const CMibNode& edited)
{
    // Has to be read before the edited copy is written over the object, since the old label can no
    // longer be had afterwards.
    const QString oldSource = item.m_pMibNode->GetFullLabel();
    *std::exchange(item.m_pMibNode, nullptr) = edited;
    item.m_nKind = ChartItemKind::MibObject;
    item.m_strSource = edited.GetFullLabel();
    // If the old label still finds an object, the other items can go on using it. Otherwise those
    // that named it are moved to the new label.
    if (m_request->FindObject(oldSource))
        return;
    for (const auto& other : m_items) {
        if (!other->IsExpression() && other->m_strSource == oldSource)
            other->m_strSource = item.m_strSource;
    }
}

void CChartItemsPage::ApplyTrapSettingsOf(const CChItPr& item)
{
    // The falling response speaks for the whole item here, because EditResponse() passes trap
    // settings, or the cleared flag, from either response to the other. If its flag is set, every
    // listed item takes the settings; if not, their flags are cleared.
    for (const auto& other : m_items) {
        ShareTrapSettings(item.m_FallingResponse, other->m_FallingResponse);
        ShareTrapSettings(item.m_FallingResponse, other->m_RisingResponse);
    }
}

bool CChartItemsPage::OnApply()
{
    // A name left from an earlier Apply must not be used again, so it goes before any of the early
    // returns.
    m_strNewName.clear();
    if (!m_request || !m_origChart.ItemValuesDifferent(m_items))
        return true;

    const auto answer = Prompts::YesNoCancel(this, "The chart items have changed.\n"
                                                   "Unless you save this chart under a new name,\n"
                                                   "the log data for the existing chart will be deleted.\n\n"
                                                   "Do you want to save the chart under a new name?");
    if (answer != QMessageBox::Yes)
        return answer == QMessageBox::No;

    CSaveChartAsDlg dialog(m_origChart.m_strTitle, m_request->FolderNames(), this);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    m_strNewName = dialog.NewName();
    return true;
}
