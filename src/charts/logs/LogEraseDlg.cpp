/*
 * Turns the choice between keeping recent logs and erasing all into one number of days. The last
 * answer is read from the profile key "MIB" when the dialog opens and written back only when it is
 * accepted, so cancelling leaves the stored one alone.
 */
#include "charts/logs/LogEraseDlg.h"

#include "ui_LogEraseDlg.h"

#include <platform/registry/RegistryKey.h>

namespace {

constexpr auto ModeSetting = "EraseLogMode";
constexpr auto DaysSetting = "EraseLogDays";
constexpr int DefaultDays = 31;

} // namespace

CLogEraseDlg::CLogEraseDlg(const QString& title, QWidget* parent) : QDialog(parent)
{
    Ui::LogEraseDlg ui;
    ui.setupUi(this);
    setWindowTitle(title);
    m_keep = ui.keep;
    m_days = ui.days;
    connect(m_keep, &QRadioButton::toggled, m_days, &QWidget::setEnabled);
    connect(ui.buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(ui.buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    const RegistryKey profile = RegistryKey::Tarvenor("MIB");
    m_keep->setChecked(profile.GetInt(ModeSetting, 1) == 1);
    m_days->setValue(profile.GetInt(DaysSetting, DefaultDays));
}

int CLogEraseDlg::DaysKept() const
{
    return m_keep->isChecked() ? m_days->value() : 0;
}

void CLogEraseDlg::accept()
{
    const RegistryKey profile = RegistryKey::Tarvenor("MIB");
    profile.SetInt(ModeSetting, m_keep->isChecked());
    // The days are stored even when everything is to go, so the number is there again next time.
    profile.SetInt(DaysSetting, m_days->value());
    QDialog::accept();
}
