/*
 * Checks the chosen interfaces against the chosen expression and adjusts the selection on the
 * interfaces page, which remains the one record of what is to be charted. On entry each interface
 * that fails the check is deselected there and listed here with a check mark; on leaving, those
 * without the mark are selected again.
 */
#include "charts/wizard/WzChart3Page.h"

#include "charts/wizard/InterfaceRows.h"
#include "charts/wizard/WzChart0Page.h"
#include "charts/wizard/WzChart1Page.h"
#include "charts/wizard/WzChart2Page.h"
#include "tools/profiles/ListColumnWidths.h"
#include "ui_WzChart3Page.h"

#include <platform/widgets/Icons.h>

namespace {

constexpr auto SummaryColumnsValue = "SnmpChartWizard3Columns";
constexpr int InterfaceRowRole = Qt::UserRole;
constexpr int WarningIconSize = 32;

} // namespace

CWzChart3Page::CWzChart3Page(const CWzChart0Page& devicePage, CWzChart1Page& interfacesPage,
                             const CWzChart2Page& expressionPage)
    : m_ui(std::make_unique<Ui::WzChart3Page>()), m_devicePage(devicePage), m_interfacesPage(interfacesPage),
      m_expressionPage(expressionPage)
{
    m_ui->setupUi(this);
    m_ui->warningIcon->setPixmap(LoadIcon("warning").pixmap(WarningIconSize));
    m_ui->dropped->SetColumns({{"Interface", 150}, {"Description", 150}});
    LoadListColumnWidths(*m_ui->dropped, SummaryColumnsValue);
}

CWzChart3Page::~CWzChart3Page() = default;

void CWzChart3Page::initializePage()
{
    m_ui->dropped->clear();
    const QList<QStringList> rows = m_devicePage.InterfaceRows();
    const QString postfix = m_expressionPage.Postfix();
    // SelectedRows() returns a list of its own, so Drop() can deselect rows during the loop. The
    // same number serves for `rows`, because both follow the order of InterfaceRows().
    for (const int row : m_interfacesPage.SelectedRows()) {
        if (!CanEvaluateForInterface(postfix, m_devicePage.ColumnLabels(), rows[row]))
            Drop(row);
    }

    const bool anyDropped = m_ui->dropped->topLevelItemCount() > 0;
    m_ui->droppedPanel->setVisible(anyDropped);
    m_ui->ready->setVisible(!anyDropped);
}

void CWzChart3Page::Drop(int row)
{
    const ChartedInterface interface = m_interfacesPage.InterfaceAt(row);
    auto* item = new QTreeWidgetItem(m_ui->dropped, {interface.index, interface.description});
    // The place in this list differs from the row on the interfaces page: if rows 2 and 5 are
    // dropped, they stand here at 0 and 1. The item therefore carries its row for validatePage().
    item->setData(0, InterfaceRowRole, row);
    item->setCheckState(0, Qt::Checked);
    m_interfacesPage.SetSelected(row, false);
}

void CWzChart3Page::cleanupPage()
{
    SaveListColumnWidths(*m_ui->dropped, SummaryColumnsValue);
}

bool CWzChart3Page::validatePage()
{
    SaveListColumnWidths(*m_ui->dropped, SummaryColumnsValue);
    for (QTreeWidgetItemIterator kept(m_ui->dropped, QTreeWidgetItemIterator::NotChecked); *kept; ++kept)
        m_interfacesPage.SetSelected((*kept)->data(0, InterfaceRowRole).toInt(), true);
    return true;
}
