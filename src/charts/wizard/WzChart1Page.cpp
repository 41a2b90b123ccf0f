/*
 * Lists the interfaces that the device page has read and lets the user choose those to chart. The
 * list is filled on entry, but only when another walk has succeeded since the last fill. The
 * summary page later reads and changes the selection through row numbers, so a row must keep its
 * place for as long as the list stands.
 */
#include "charts/wizard/WzChart1Page.h"

#include "charts/wizard/InterfaceRows.h"
#include "charts/wizard/WzChart0Page.h"
#include "tools/profiles/ListColumnWidths.h"
#include "ui_WzChart1Page.h"

#include <platform/mibmodel/IfTypes.h>
#include <platform/registry/RegistryKey.h>
#include <platform/system/Prompts.h>

namespace {

constexpr auto InterfaceColumnsValue = "SnmpChartWizardColumns";

} // namespace

CWzChart1Page::CWzChart1Page(const CWzChart0Page& devicePage)
    : m_ui(std::make_unique<Ui::WzChart1Page>()), m_devicePage(devicePage)
{
    m_ui->setupUi(this);
    m_ui->interfaces->SetColumns({{"Index", 60}, {"Description", 100}, {"Type", 60}, {"Speed", 80}, {"Status", 80}});
    LoadListColumnWidths(*m_ui->interfaces, InterfaceColumnsValue);
    connect(m_ui->selectAll, &QPushButton::clicked, this, [this] {
        m_ui->interfaces->selectAll();
        m_ui->interfaces->setFocus();
    });
}

CWzChart1Page::~CWzChart1Page() = default;

QList<int> CWzChart1Page::SelectedRows() const
{
    QList<int> rows;
    for (int row = 0; row < m_ui->interfaces->topLevelItemCount(); ++row) {
        if (m_ui->interfaces->topLevelItem(row)->isSelected())
            rows << row;
    }
    return rows;
}

// `row` must lie within the list, since topLevelItem() gives null for any other number.
void CWzChart1Page::SetSelected(int row, bool selected)
{
    m_ui->interfaces->topLevelItem(row)->setSelected(selected);
}

ChartedInterface CWzChart1Page::InterfaceAt(int row) const
{
    const QTreeWidgetItem* item = m_ui->interfaces->topLevelItem(row);
    return {.index = item->text(0), .description = item->text(1)};
}

void CWzChart1Page::initializePage()
{
    // exchange() stores the new count and hands back the old one. On the first visit after one
    // walk that is 0 against 1, and the list is built. After Back and Next without a new walk it
    // is 1 against 1, and the list stays with its selection.
    if (std::exchange(m_shownWalk, m_devicePage.WalkCount()) == m_devicePage.WalkCount())
        return;

    const CIfTypes types(RegistryKey::Tarvenor("General"));
    QList<QTreeWidgetItem*> rows;
    for (const QStringList& row : m_devicePage.InterfaceRows())
        rows << new QTreeWidgetItem(DescribeInterface(row, types));
    m_ui->interfaces->clear();
    m_ui->interfaces->addTopLevelItems(rows);
    m_ui->interfaces->WidenToContents();
}

void CWzChart1Page::cleanupPage()
{
    SaveListColumnWidths(*m_ui->interfaces, InterfaceColumnsValue);
}

bool CWzChart1Page::validatePage()
{
    SaveListColumnWidths(*m_ui->interfaces, InterfaceColumnsValue);
    if (SelectedRows().isEmpty()) {
        Prompts::Error(this, "You must select at least one entry in the list of interfarces(ports).");
        return false;
    }
    return true;
}
