#include "devicewindow/forms/FormPropDlg.h"

#include "core/NameRules.h"
#include "ui_FormPropDlg.h"

#include <platform/system/Prompts.h>
#include <zusnmp/HelpTopics.h>

#include <QPushButton>

CFormPropDlg::CFormPropDlg(const QString& title, const PollingSettings& polling, QWidget* parent)
    : QDialog(parent), m_ui(std::make_unique<Ui::FormPropDlg>())
{
    m_ui->setupUi(this);
    Prompts::SetHelpTopic(this, FormsHelpTopic);
    m_ui->title->setText(title);
    m_ui->frequency->setValue(polling.frequency);
    m_ui->polls->setValue(polling.polls);
    m_ui->continuous->setChecked(polling.mode == PollingMode::Continuous);
    m_ui->numberOfTimes->setChecked(polling.mode == PollingMode::NumberOfTimes);
    m_ui->snapshot->setChecked(polling.mode == PollingMode::Snapshot);
    m_ui->polls->setEnabled(m_ui->numberOfTimes->isChecked());
    connect(m_ui->numberOfTimes, &QRadioButton::toggled, m_ui->polls, &QWidget::setEnabled);
}

CFormPropDlg::~CFormPropDlg() = default;

void CFormPropDlg::SetAccess(bool locked, bool titleEditable)
{
    m_ui->title->setEnabled(titleEditable && !locked);
    m_ui->frequency->setEnabled(!locked);
    m_ui->mode->setEnabled(!locked);
    m_ui->buttons->button(QDialogButtonBox::Ok)->setEnabled(!locked);
}

QString CFormPropDlg::Title() const
{
    return m_ui->title->text();
}

PollingSettings CFormPropDlg::Polling() const
{
    const PollingMode mode = m_ui->continuous->isChecked()      ? PollingMode::Continuous
                             : m_ui->numberOfTimes->isChecked() ? PollingMode::NumberOfTimes
                                                                : PollingMode::Snapshot;
    return {m_ui->frequency->value(), m_ui->polls->value(), mode};
}

void CFormPropDlg::accept()
{
    if (m_ui->title->isEnabled() && Title().trimmed().isEmpty())
        Prompts::Error(this, "Enter a title for the form.");
    else if (m_ui->title->isEnabled() && HasForbiddenNameCharacter(Title()))
        Prompts::Error(this, ForbiddenNameCharactersMessage());
    else
        QDialog::accept();
}
