/*
 * Takes the name of the new chart and decides whether the wizard goes on after this page. The
 * withoutHelp button governs both the Finish button and nextId(), which have to agree.
 */
#include "charts/wizard/WzChart5Page.h"

#include "charts/pages/SaveChartAsDlg.h"
#include "ui_WzChart5Page.h"

#include <platform/system/Prompts.h>

CWzChart5Page::CWzChart5Page(const QString& proposedName, QStringList takenNames)
    : m_ui(std::make_unique<Ui::WzChart5Page>()), m_takenNames(std::move(takenNames))
{
    m_ui->setupUi(this);
    m_ui->chartName->setText(proposedName);
    m_ui->chartName->selectAll();
    // setFinalPage() makes the wizard offer Finish here while the button is checked.
    connect(m_ui->withoutHelp, &QRadioButton::toggled, this, &QWizardPage::setFinalPage);
}

CWzChart5Page::~CWzChart5Page() = default;

QString CWzChart5Page::ChartName() const
{
    return m_ui->chartName->text().trimmed();
}

bool CWzChart5Page::WantsHelp() const
{
    return !m_ui->withoutHelp->isChecked();
}

int CWzChart5Page::nextId() const
{
    // QWizard takes -1 to mean that no page follows.
    return WantsHelp() ? CWzPropPage::nextId() : -1;
}

bool CWzChart5Page::validatePage()
{
    // Two charts whose names differ in case alone would share a log folder.
    if (m_takenNames.contains(ChartName(), Qt::CaseInsensitive)) {
        Prompts::Error(this, "Please choose a different chart name.");
        return false;
    }
    return CheckChartName(this, ChartName(), {});
}
