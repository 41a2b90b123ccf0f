/*
 * Offers to create a device type for the compiled MIB, proposing the same name, and keeps the
 * wizard on the page until that succeeds or is unticked.
 */
#include "mibcompiler/wizard/CreateMirPage.h"

#include "core/Paths.h"
#include "mibcompiler/wizard/CompileWizard.h"
#include "mibcompiler/wizard/NewFileName.h"
#include "ui_CreateMirPage.h"

CCreateMirPage::CCreateMirPage(const CompileOrder& order) : m_ui(std::make_unique<Ui::CreateMirPage>()), m_order(order)
{
    m_ui->setupUi(this);
    connect(m_ui->createDeviceType, &QCheckBox::toggled, m_ui->addDefaultRequests, &QWidget::setEnabled);
}

CCreateMirPage::~CCreateMirPage() = default;

void CCreateMirPage::initializePage()
{
    m_ui->deviceTypeName->setText(m_order.name);
}

bool CCreateMirPage::validatePage()
{
    if (!m_ui->createDeviceType->isChecked())
        return true;

    const QString folder = GetRequestsDir();
    const QString extension = ".mir";
    // The check must come first: it takes blanks and a typed extension out of the field, and the
    // path is built from what is left.
    return CheckNameOfNewFile(*m_ui->deviceTypeName, folder, extension, "device type") &&
           m_order.newRequestFile(folder, CombinePath(folder, m_ui->deviceTypeName->text() + extension),
                                  m_ui->addDefaultRequests->isChecked());
}
