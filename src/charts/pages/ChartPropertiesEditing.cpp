// What the chart model does with the "Chart Properties" sheet and with the tree that holds its request.

#include <zusnmp/ChartProperties.h>

#include "charts/pages/Chart1Page.h"
#include "charts/pages/ChartItemsPage.h"
#include "charts/pages/ChartPropertySheet.h"
#include "charts/pages/ChartRequestEdit.h"
#include "charts/pages/ExpressionIndexes.h"
#include "charts/window/ChartPalette.h"

#include <platform/mibmodel/ExprRequestObj.h>
#include <platform/system/Prompts.h>
#include <zusnmp/MibTree.h>

#include <QPointer>
#include <QScopeGuard>

#include <algorithm>

namespace {

/// What the comparison of models leaves out, but is worth saving.
bool MarksOrDescriptionsDiffer(const ChartItems& before, const ChartItems& after)
{
    return !std::ranges::equal(before, after, [](const auto& a, const auto& b) {
        return a->m_bChecked == b->m_bChecked && a->m_strDescription == b->m_strDescription;
    });
}

} // namespace

bool CChartProperties::DoPropertiesDialog(QWidget* parent, bool editable, CMibTree* tree, QTreeWidgetItem* item,
                                          std::unique_ptr<CChItPr> newItem)
{
    const CChartProperties before(*this);
    const auto request = editable && tree && item ? std::make_unique<ChartRequestEdit>(*tree, item) : nullptr;

    // A parent that is closed meanwhile takes the sheet with it, and possibly this model.
    const QPointer sheet = new CChartPropertySheet(*this, request.get(), parent);
    const QScopeGuard deleteSheet([&sheet] { delete sheet; });
    if (request && newItem)
        sheet->OpenForNewItem(std::move(newItem));
    if (sheet->exec() != QDialog::Accepted || !sheet)
        return false;

    if (request && CMibTree::IsLocked(item)) {
        Prompts::Beep();
        Prompts::Information(parent,
                             "This request file is locked for editing, and the modifications can not be saved!");
        return false;
    }

    OnPropDialogApply(sheet->ChartPage());
    m_bSaveAsNew = !sheet->ItemsPage().NewName().isEmpty();
    if (m_bSaveAsNew)
        m_strTitle = sheet->ItemsPage().NewName();

    const bool objectsChanged = request && request->Commit();
    if (request && !m_bSaveAsNew && before.ItemValuesDifferent(m_Items))
        tree->SyncExprNodes(item);
    return objectsChanged || *this != before || MarksOrDescriptionsDiffer(before.m_Items, m_Items);
}

void CChartProperties::OnPropDialogApply(const CChart1Page& page)
{
    const int firstItem = m_nFirstItem;
    ChartSettings::operator=(page.Settings());
    m_nFirstItem = firstItem;
    m_bShowAll = m_nShowItems == ShowItems::All;
    m_strTitle = page.Title();
    SetColorList(page.Items());
}

bool CChartProperties::AddChartItem(CMibTree& tree, QTreeWidgetItem* item)
{
    auto* object = CMibTree::Data<CMibNode>(item);
    if (!object || object->m_label.isEmpty())
        return false;

    const int color = ProposedItemColor(ItemCount());
    auto newItem = std::make_unique<CChItPr>(object->GetFullLabel(), color, color, CChItPr::SolidFill);
    newItem->m_pMibNode = object;
    newItem->m_strSource = newItem->m_strLabel;
    newItem->m_strDescription = CChItPr::DefaultDescription;
    return DoPropertiesDialog(&tree, true, &tree, item->parent(), std::move(newItem));
}

void CChartProperties::CopyExpressions(CExprRequestObjList& list, CMibTree& tree, QTreeWidgetItem* item) const
{
    if (!CMibTree::GetParentRootItem(item))
        throw std::runtime_error("The root of the chart's expressions was not found.");

    for (const auto& chartItem : m_Items) {
        if (chartItem->IsExpression())
            CopyExpression(list, tree, item, chartItem->m_strSource);
    }
}
