#pragma once

#include <platform/widgets/PropertySheet.h>
#include <zusnmp/ChartProperties.h>

class CChart1Page;
class CChartItemsPage;
class ChartRequestEdit;

/// "Chart Properties": the items page and the chart page. It changes nothing in the chart that it is given.
class CChartPropertySheet : public PropertySheet {
public:
    /// With `request`, the items and the title can be edited. With `chartView`, the view of the running chart,
    /// Apply sends it the chart page.
    CChartPropertySheet(const CChartProperties& chart, ChartRequestEdit* request, QObject* chartView, QWidget* parent);

    /// Makes the sheet run the item wizard on this item as it opens, and end as the wizard does.
    void OpenForNewItem(std::unique_ptr<CChItPr> item);

    CChart1Page& ChartPage() const { return *m_chartPage; }
    const CChartItemsPage& ItemsPage() const { return *m_itemsPage; }

    void accept() override;

private:
    void AddNewItem();

    QObject* m_pChartView;
    CChartItemsPage* m_itemsPage;
    CChart1Page* m_chartPage;
    std::unique_ptr<CChItPr> m_pNewItem;
};
