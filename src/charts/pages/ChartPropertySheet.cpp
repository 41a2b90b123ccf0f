/*
 * Joins the two pages, the chart page being built on the items page, and decides who receives the
 * changes: Apply sends them to the chart view, while OK leaves them in the pages for the caller.
 */
#include "charts/pages/ChartPropertySheet.h"

#include "charts/pages/Chart1Page.h"
#include "charts/pages/ChartItemsPage.h"
#include "charts/pages/ChartRequestEdit.h"

#include <QTimer>

CChartPropertySheet::CChartPropertySheet(const CChartProperties& chart, ChartRequestEdit* request, QObject* chartView,
                                         QWidget* parent)
    : PropertySheet("Chart Properties", parent), m_pChartView(chartView),
      m_itemsPage(AddPage<CChartItemsPage>(chart, request)), m_chartPage(AddPage<CChart1Page>(chart, *m_itemsPage))
{
    if (request)
        m_chartPage->AllowNewTitle(request->FolderNames());
    else
        SetActivePage(m_chartPage);

    m_chartPage->SetChartView(m_pChartView);
    if (m_pChartView)
        ShowApplyButton();
}

void CChartPropertySheet::OpenForNewItem(std::unique_ptr<CChItPr> item)
{
    m_pNewItem = std::move(item);
    // Fires once exec() runs the event loop, so that accept() or reject() ends a dialog that is
    // already running.
    QTimer::singleShot(0, this, [this] { AddNewItem(); });
}

void CChartPropertySheet::AddNewItem()
{
    SetActivePage(m_chartPage);
    if (m_itemsPage->AddItem(std::move(m_pNewItem), m_itemsPage->Labels()))
        accept();
    else
        reject();
}

/// With OK it is the caller who takes the changes, not the running chart.
void CChartPropertySheet::accept()
{
    m_chartPage->SetChartView(nullptr);
    PropertySheet::accept();
    // Put back so that Apply still reaches the view should the sheet stay open.
    m_chartPage->SetChartView(m_pChartView);
}
