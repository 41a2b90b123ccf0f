/*
 * Reads the fields of a new trap into a CTrapNode and keeps the dialog open until they pass.
 * CheckInput() examines the same object that Trap() later gives the caller, so both work on
 * trimmed text. The checks stop at the first failure, so one problem is reported at a time.
 */
#include "editor/dialogs/EditTrapNodeDlg.h"

#include "mib/dialogs/NodeRules.h"
#include "ui/Refusals.h"
#include "ui_EditTrapNodeDlg.h"
#include <zusnmp/HelpTopics.h>

#include <platform/system/Prompts.h>

namespace {
constexpr int MaxDescriptionLength = 1024;
}

CEditTrapNodeDlg::CEditTrapNodeDlg(QWidget* parent) : QDialog(parent), m_ui(std::make_unique<Ui::EditTrapNodeDlg>())
{
    m_ui->setupUi(this);
    Prompts::SetHelpTopic(this, NewTrapHelpTopic);
}

CEditTrapNodeDlg::~CEditTrapNodeDlg() = default;

CTrapNode CEditTrapNodeDlg::Trap() const
{
    CTrapNode trap;
    trap.m_name = m_ui->name->text().trimmed();
    trap.m_specific = m_ui->type->value();
    trap.m_enterpriseOid = m_ui->enterpriseOid->text().trimmed();
    trap.m_enterpriseName = m_ui->enterpriseName->text().trimmed();
    trap.m_variables = ParseTrapVariables(m_ui->variables->text());
    trap.m_reference = m_ui->reference->text().trimmed();
    trap.m_description = m_ui->description->toPlainText().trimmed();
    return trap;
}

bool CEditTrapNodeDlg::CheckInput()
{
    if (!CheckTextLength(m_ui->description, MaxDescriptionLength))
        return false;
    // Trimmed text is what gets judged: " 1.3.6 " is checked as "1.3.6", and a name made of blanks
    // is checked as an empty one.
    const CTrapNode trap = Trap();
    if (!IsValidOidText(trap.m_enterpriseOid))
        return RefuseInput(m_ui->enterpriseOid, "Please enter a valid enterprise OID.");
    if (!IsValidNodeName(trap.m_name)) {
        return RefuseInput(m_ui->name,
                           "Please enter a valid MIB node name.\n"
                           "A MIB node name can contain only alpha-numerical characters and underscore ('_').");
    }
    if (!IsValidNodeName(trap.m_enterpriseName)) {
        return RefuseInput(m_ui->enterpriseName,
                           "Please enter a valid enterprise string.\n"
                           "An enterprise string can contain only alpha-numerical characters and underscore ('_').");
    }
    return true;
}

void CEditTrapNodeDlg::accept()
{
    // Without the call to QDialog::accept() the dialog stays open and the fields keep their text
    // for correction.
    if (CheckInput())
        QDialog::accept();
}
