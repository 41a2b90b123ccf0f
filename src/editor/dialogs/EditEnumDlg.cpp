/*
 * Edits one number-and-label pair and writes it into the caller's list only on OK. A refused value
 * leaves the dialog open with the input kept.
 */
#include "editor/dialogs/EditEnumDlg.h"

#include "mib/dialogs/NodeRules.h"
#include "ui_EditEnumDlg.h"
#include <zusnmp/HelpTopics.h>

#include <platform/system/Prompts.h>

CEditEnumDlg::CEditEnumDlg(QWidget* parent, CMibEnumArray& values, const CMibEnum* edited)
    : QDialog(parent), m_ui(std::make_unique<Ui::EditEnumDlg>()), m_values(values)
{
    m_ui->setupUi(this);
    Prompts::SetHelpTopic(this, NewMibObjectHelpTopic);
    if (edited) {
        // Tells SetEnumValue() which number is being changed; it stays empty when a value is
        // added.
        m_oldValue = edited->m_value;
        m_ui->value->setValue(edited->m_value);
        m_ui->label->setText(edited->m_label);
    }
}

CEditEnumDlg::~CEditEnumDlg() = default;

void CEditEnumDlg::accept()
{
    if (SetEnumValue(m_values, CMibEnum(m_ui->label->text(), m_ui->value->value()), m_oldValue))
        QDialog::accept();
    else
        Prompts::Message(this, QMessageBox::NoIcon, "Please choose a different value.", QMessageBox::Ok);
}
