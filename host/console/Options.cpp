#include "console/Options.h"

#include "ui_GeneralPage.h"
#include "ui_NotificationsPage.h"

#include <platform/app/MailSettings.h>
#include <platform/app/Settings.h>
#include <platform/registry/RegistryKey.h>
#include <platform/system/Prompts.h>
#include <zusnmp/GlobalPref2Page.h>
#include <zusnmp/HelpTopics.h>

namespace {

void Show(const Ui::GeneralPage& page)
{
    page.agentPort->setValue(Settings::AgentPort.Get());
    page.trapPort->setValue(Settings::TrapPort.Get());
    page.enterpriseNumber->setValue(Settings::EnterpriseNumber.Get());
    page.flushInterval->setValue(Settings::LogFlushInterval.Get());
    page.infoTips->setChecked(Settings::ShowInfoTips.Get());
}

bool Store(const Ui::GeneralPage& page)
{
    return Settings::AgentPort.Set(page.agentPort->value()) && Settings::TrapPort.Set(page.trapPort->value()) &&
           Settings::EnterpriseNumber.Set(page.enterpriseNumber->value()) &&
           Settings::LogFlushInterval.Set(page.flushInterval->value()) &&
           Settings::ShowInfoTips.Set(page.infoTips->isChecked());
}

void Show(const Ui::NotificationsPage& page)
{
    const MailSettings mail = MailSettings::Load();
    page.senderAddress->setText(mail.senderAddress);
    page.senderName->setText(mail.senderName);
    page.server->setText(mail.server);
    page.port->setValue(mail.port.toInt());
    page.security->setCurrentIndex(static_cast<int>(mail.security));
    page.authenticate->setChecked(mail.authenticate);
    page.userName->setText(mail.userName);
    page.password->setText(mail.password);
    page.pagerCommand->setText(Settings::PagerCommand.Get());
    for (QWidget* field : {page.userName, page.password}) {
        field->setEnabled(mail.authenticate);
        QObject::connect(page.authenticate, &QCheckBox::toggled, field, &QWidget::setEnabled);
    }
}

bool Store(const Ui::NotificationsPage& page)
{
    const MailSettings mail{
        .senderAddress = page.senderAddress->text().trimmed(),
        .senderName = page.senderName->text(),
        .server = page.server->text().trimmed(),
        .userName = page.userName->text(),
        .password = page.password->text(),
        .port = QString::number(page.port->value()),
        .authenticate = page.authenticate->isChecked(),
        .security = static_cast<MailSettings::Security>(page.security->currentIndex()),
    };
    return mail.Save() && Settings::PagerCommand.Set(page.pagerCommand->text());
}

SnmpPreferences LoadPreferences()
{
    // What the count of a limit shows while there is none.
    constexpr int OfferedRepeats = 10;
    const int trapLimit = Settings::TrapLimit.Get();
    const int alarmLimit = Settings::AlarmLimit.Get();
    return {
        .trapRepeats = trapLimit == Settings::NoLimit ? OfferedRepeats : trapLimit,
        .alarmRepeats = alarmLimit == Settings::NoLimit ? OfferedRepeats : alarmLimit,
        .defaultVersion = Settings::DefaultSnmpVersion.Get(),
        .timeout = Settings::SnmpTimeout.Get(),
        .retries = Settings::SnmpRetries.Get(),
        .sourceEditor = Settings::MibSourceEditor.Get(),
        .chartBuffer = Settings::ChartBuffer.Get(),
        .stopCompilingOnError = Settings::StopCompilingOnError.Get(),
        .alwaysRepeatAlarms = alarmLimit == Settings::NoLimit,
        .alwaysRepeatTraps = trapLimit == Settings::NoLimit,
        .rmonLimit = Settings::MaxRmonObjects.Get(),
    };
}

bool Store(const SnmpPreferences& snmp)
{
    return Settings::TrapLimit.Set(snmp.alwaysRepeatTraps ? Settings::NoLimit : snmp.trapRepeats) &&
           Settings::AlarmLimit.Set(snmp.alwaysRepeatAlarms ? Settings::NoLimit : snmp.alarmRepeats) &&
           Settings::DefaultSnmpVersion.Set(snmp.defaultVersion) && Settings::SnmpTimeout.Set(snmp.timeout) &&
           Settings::SnmpRetries.Set(snmp.retries) && Settings::MibSourceEditor.Set(snmp.sourceEditor) &&
           Settings::ChartBuffer.Set(snmp.chartBuffer) &&
           Settings::StopCompilingOnError.Set(snmp.stopCompilingOnError) &&
           Settings::MaxRmonObjects.Set(snmp.rmonLimit);
}

template <typename Form>
Form AddFormPage(PropertySheet& sheet)
{
    auto* page = new PropertyPage;
    page->SetHelpTopic(OptionsHelpTopic);
    Form form;
    form.setupUi(page);
    Show(form);
    sheet.AdoptPage(page);
    return form;
}

} // namespace

bool EditOptions(QWidget* parent)
{
    PropertySheet sheet("Tarvenor General Options", parent);
    const auto general = AddFormPage<Ui::GeneralPage>(sheet);
    const auto* snmp = sheet.AddPage<CGlobalPref2Page>(LoadPreferences());
    const auto notifications = AddFormPage<Ui::NotificationsPage>(sheet);
    if (sheet.exec() != QDialog::Accepted)
        return false;
    Registry::Batch batch;
    if (!Store(general) || !Store(snmp->Preferences()) || !Store(notifications) || !batch.Commit())
        Prompts::Error(parent, Registry::WithWriteError("The options could not be saved."));
    return true;
}
