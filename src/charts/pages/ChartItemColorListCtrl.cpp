/*
 * Lists chart items with a color swatch, label, type and source, and toggles the check mark of the
 * selected row with the space bar. Rows are rebuilt from scratch in the order of the items, so a
 * row number is also an index into the item list that was last shown.
 */
#include "charts/pages/ChartItemColorListCtrl.h"

#include "charts/pages/HatchColorList.h"
#include "charts/window/ChartPalette.h"

#include <QHeaderView>
#include <QKeyEvent>

namespace {

constexpr QSize SwatchSize(44, 14);

} // namespace

CChartItemColorListCtrl::CChartItemColorListCtrl(QWidget* parent) : QTreeWidget(parent)
{
    setHeaderLabels({" ", "Colors", "Item label", "Value type", "Displayed value"});
    setRootIsDecorated(false);
    setAllColumnsShowFocus(true);
    setUniformRowHeights(true);
    setIconSize(SwatchSize);
    header()->setSectionsMovable(false);
    header()->setSectionResizeMode(QHeaderView::ResizeToContents);
}

void CChartItemColorListCtrl::ShowItems(const ChartItems& items, int selectedRow)
{
    QList<QTreeWidgetItem*> rows;
    for (const auto& item : items) {
        // Rows are filled while they belong to no tree, which is why setting their check state
        // emits no itemChanged().
        auto* row = new QTreeWidgetItem(
            {{}, {}, item->m_strLabel, item->IsExpression() ? "Expression" : "MIB Object", item->m_strSource});
        row->setCheckState(CheckColumn, item->m_bChecked ? Qt::Checked : Qt::Unchecked);
        row->setIcon(ColorsColumn, SwatchIcon(FillOf(*item), SwatchSize));
        rows << row;
    }
    clear();
    addTopLevelItems(rows);
    // For -1, or any row in an empty list, topLevelItem() gives null and no row becomes current.
    setCurrentItem(topLevelItem(selectedRow), LabelColumn);
}

int CChartItemColorListCtrl::SelectedRow() const
{
    const QList<QTreeWidgetItem*> rows = selectedItems();
    return rows.isEmpty() ? -1 : indexOfTopLevelItem(rows.first());
}

void CChartItemColorListCtrl::keyPressEvent(QKeyEvent* event)
{
    QTreeWidgetItem* row = topLevelItem(SelectedRow());
    // Space toggles only while the check column is visible; otherwise, or without a selected row,
    // the key gets the tree's normal handling.
    if (event->key() == Qt::Key_Space && row && !isColumnHidden(CheckColumn))
        row->setCheckState(CheckColumn, row->checkState(CheckColumn) == Qt::Checked ? Qt::Unchecked : Qt::Checked);
    else
        QTreeWidget::keyPressEvent(event);
}
