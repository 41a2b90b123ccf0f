/*
 * Runs the chart sheet on a model and writes the result back only after OK. Both dialog functions
 * go through RunChartSheet(), with a tree request to edit or with the view of a running chart. The
 * pages are copied into the chart first, then ChartRequestEdit commits its changes to the tree. On
 * an early return its destructor takes back the imported expressions instead.
 */
#include "charts/pages/ChartPropertiesEditing.h"

#include "charts/pages/Chart1Page.h"
#include "charts/pages/ChartItemsPage.h"
#include "charts/pages/ChartPropertySheet.h"
#include "charts/pages/ChartRequestEdit.h"
#include "charts/pages/ExpressionIndexes.h"
#include "charts/window/ChartPalette.h"

#include <platform/system/Prompts.h>
#include <zusnmp/MibTree.h>

#include <QPointer>
#include <QScopeGuard>

#include <algorithm>

namespace {

/// What the comparison of models leaves out, but is worth saving.
bool MarksOrDescriptionsDiffer(const ChartItems& before, const ChartItems& after)
{
    // Items are compared by position and a different count is a difference too, so swapping a
    // checked item with an unchecked one gives true.
    return !std::ranges::equal(before, after, [](const auto& a, const auto& b) {
        return a->m_bChecked == b->m_bChecked && a->m_strDescription == b->m_strDescription;
    });
}

/// The sheet, with the request being edited when `tree` is given.
bool RunChartSheet(CChartProperties& chart, QWidget* parent, QObject* chartView, CMibTree* tree, QTreeWidgetItem* item,
                   std::unique_ptr<CChItPr> newItem)
{
    const CChartProperties before(chart);
    // Declared before the sheet so that it is destroyed after it, since the items page works with
    // a pointer to it.
    const auto request = tree && item ? std::make_unique<ChartRequestEdit>(*tree, item) : nullptr;

    // A parent that is closed meanwhile takes the sheet with it, and possibly this model.
    const QPointer sheet = new CChartPropertySheet(chart, request.get(), chartView, parent);
    const QScopeGuard deleteSheet([&sheet] { delete sheet; });
    if (request && newItem)
        sheet->OpenForNewItem(std::move(newItem));
    if (sheet->exec() != QDialog::Accepted || !sheet)
        return false;

    // Tested before anything is written, so the chart stays as it was and the request ends without
    // Commit().
    if (request && CMibTree::IsLocked(item)) {
        Prompts::Beep();
        Prompts::Information(parent,
                             "This request file is locked for editing, and the modifications can not be saved!");
        return false;
    }

    // Also sets the title, so a new name has to be assigned after this call or it would be
    // overwritten.
    ApplyChartPage(chart, sheet->ChartPage());
    chart.m_bSaveAsNew = !sheet->ItemsPage().NewName().isEmpty();
    if (chart.m_bSaveAsNew)
        chart.m_strTitle = sheet->ItemsPage().NewName();

    // Kept out of the return expression because the tree's objects must be up to date before
    // SyncExprNodes() runs.
    const bool objectsChanged = request && request->Commit();
    if (request && !chart.m_bSaveAsNew && before.ItemValuesDifferent(chart.m_Items))
        tree->SyncExprNodes(item);
    return objectsChanged || chart != before || MarksOrDescriptionsDiffer(before.m_Items, chart.m_Items);
}

} // namespace

bool DoChartPropertiesDialog(CChartProperties& chart, QWidget* parent, bool editable, CMibTree* tree,
                             QTreeWidgetItem* item, std::unique_ptr<CChItPr> newItem)
{
    return RunChartSheet(chart, parent, nullptr, editable ? tree : nullptr, item, std::move(newItem));
}

bool DoRunningChartPropertiesDialog(CChartProperties& chart, QWidget* parent, QObject& chartView)
{
    return RunChartSheet(chart, parent, &chartView, nullptr, nullptr, {});
}

void ApplyChartPage(CChartProperties& chart, const CChart1Page& page)
{
    // The first item shown belongs to the chart and not to the page, so it is carried across the
    // assignment of the settings.
    const int firstItem = chart.m_nFirstItem;
    static_cast<ChartSettings&>(chart) = page.Settings();
    chart.m_nFirstItem = firstItem;
    chart.m_bShowAll = chart.m_nShowItems == ShowItems::All;
    chart.m_strTitle = page.Title();
    chart.SetColorList(page.Items());
}

bool AddChartItem(CChartProperties& chart, CMibTree& tree, QTreeWidgetItem* item)
{
    auto* object = CMibTree::Data<CMibNode>(item);
    if (!object || object->m_label.isEmpty())
        return false;

    // The count is taken before the item is added: with three items present, the colour for index
    // 3 is proposed.
    const int color = ProposedItemColor(chart.ItemCount());
    auto newItem = std::make_unique<CChItPr>(object->GetFullLabel(), color, color, CChItPr::SolidFill);
    newItem->m_pMibNode = object;
    newItem->m_strSource = newItem->m_strLabel;
    newItem->m_strDescription = CChItPr::DefaultDescription;
    return DoChartPropertiesDialog(chart, &tree, true, &tree, item->parent(), std::move(newItem));
}

void CopyExpressions(const CChartProperties& chart, CExprRequestObjList& list, CMibTree& tree, QTreeWidgetItem* item)
{
    // Checked ahead of the loop, so it throws even when no item is an expression, and leaves the
    // list untouched.
    if (!CMibTree::GetParentRootItem(item))
        throw std::runtime_error("The root of the chart's expressions was not found.");

    for (const auto& chartItem : chart.m_Items) {
        if (chartItem->IsExpression())
            CopyExpression(list, tree, item, chartItem->m_strSource);
    }
}
