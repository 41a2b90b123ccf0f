#include "charts/wizard/ChartWizard.h"

#include "charts/wizard/WzChart0Page.h"
#include "charts/wizard/WzChart1Page.h"
#include "charts/wizard/WzChart2Page.h"
#include "charts/wizard/WzChart3Page.h"
#include "charts/wizard/WzChart4Page.h"
#include "charts/wizard/WzChart5Page.h"
#include "charts/wizard/WzChart6Page.h"

#include <zusnmp/MibTree.h>

ChartWizard::ChartWizard(CMibTree& tree, QTreeWidgetItem* folder, const QString& proposedName, QWidget* parent)
    : WzPropSheet("SNMP Chart Wizard", parent)
{
    QStringList takenNames;
    for (const QTreeWidgetItem* sibling : tree.Children(folder))
        takenNames << sibling->text(0);

    m_namePage = new CWzChart5Page(proposedName, takenNames);
    auto* devicePage = new CWzChart0Page(m_stock);
    m_interfacesPage = new CWzChart1Page(*devicePage);
    m_expressionPage = new CWzChart2Page(m_stock, tree, folder);
    m_labelsPage = new CWzChart4Page;

    addPage(m_namePage);
    addPage(devicePage);
    addPage(m_interfacesPage);
    addPage(m_expressionPage);
    addPage(m_labelsPage);
    addPage(new CWzChart6Page(m_sharedItem));
    addPage(new CWzChart3Page(*devicePage, *m_interfacesPage, *m_expressionPage));
}

std::unique_ptr<CChartProperties> ChartWizard::Run()
{
    if (exec() != Accepted)
        return nullptr;

    auto chart = std::make_unique<CChartProperties>();
    chart->m_strTitle = m_namePage->ChartName();
    if (m_namePage->WantsHelp()) {
        chart->m_Items = MakeItems();
        m_expressionPage->KeepCopiedExpression();
    }
    return chart;
}

ChartItems ChartWizard::MakeItems()
{
    QList<ChartedInterface> interfaces;
    for (const int row : m_interfacesPage->SelectedRows())
        interfaces << m_interfacesPage->InterfaceAt(row);

    m_sharedItem.m_strSource = m_expressionPage->Path();
    m_sharedItem.m_strDescription = m_labelsPage->Description();
    return MakeInterfaceItems(interfaces, m_sharedItem, m_labelsPage->LabelRule());
}
