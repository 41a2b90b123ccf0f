#include "mibcompiler/wizard/SelectMicPage.h"

#include "core/Paths.h"
#include "mibcompiler/wizard/CompileWizard.h"
#include "mibcompiler/wizard/NewFileName.h"
#include "ui_SelectMicPage.h"

#include <platform/widgets/Icons.h>

#include <QStyle>

CSelectMicPage::CSelectMicPage(CompileOrder& order) : m_ui(std::make_unique<Ui::SelectMicPage>()), m_order(order)
{
    m_ui->setupUi(this);
    m_ui->icon->setPixmap(LoadIcon("compile").pixmap(style()->pixelMetric(QStyle::PM_LargeIconSize)));
}

CSelectMicPage::~CSelectMicPage() = default;

bool CSelectMicPage::validatePage()
{
    if (!CheckNameOfNewFile(*m_ui->compiledMibName, GetCompiledDir(), ".mic", "compiled MIB file"))
        return false;
    m_order.name = m_ui->compiledMibName->text();
    return true;
}
