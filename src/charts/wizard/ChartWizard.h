#pragma once

#include "charts/pages/StockExpressions.h"
#include "charts/pages/WzPropSheet.h"

#include <zusnmp/ChartProperties.h>

#include <memory>

class CMibTree;
class CWzChart1Page;
class CWzChart2Page;
class CWzChart4Page;
class CWzChart5Page;
class QTreeWidgetItem;

/// "SNMP Chart Wizard": makes a chart that shows one expression for several interfaces of a device.
class ChartWizard : public WzPropSheet {
public:
    /// The chart is meant for `folder`, a loaded chart folder of a device type in `tree`.
    ChartWizard(CMibTree& tree, QTreeWidgetItem* folder, const QString& proposedName, QWidget* parent);

    /// The new chart, which the caller is to insert; its expression is then in the device type. Null after Cancel,
    /// which leaves the device type as it was.
    std::unique_ptr<CChartProperties> Run();

private:
    ChartItems MakeItems();

    StockExpressions m_stock;
    CChItPr m_sharedItem; ///< What all items of the chart have in common.
    CWzChart5Page* m_namePage;
    CWzChart1Page* m_interfacesPage;
    CWzChart2Page* m_expressionPage;
    CWzChart4Page* m_labelsPage;
};
