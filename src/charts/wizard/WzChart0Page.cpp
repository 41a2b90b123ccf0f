/*
 * Reads the interface table of one device over SNMP so that later wizard pages can offer its
 * interfaces. Next runs validatePage(), which stores the entered device, starts a walk and holds
 * the wizard on this page. A timer then polls the engine through OnTimer(), which on success calls
 * next() itself; validatePage() runs a second time, finds the rows already there and lets the
 * wizard move on. SetWalking() ties the timer to the buttons, and an active timer is what marks a
 * walk as running.
 */
#include "charts/wizard/WzChart0Page.h"

#include "charts/pages/StockExpressions.h"
#include "charts/wizard/LastWizardDevice.h"
#include "mib/tree/RequestTree.h"
#include "tools/profiles/AgentListDlg.h"
#include "ui_WzChart0Page.h"

#include <platform/registry/RegistryKey.h>
#include <platform/system/Prompts.h>
#include <platform/widgets/Icons.h>
#include <zusnmp/AgentNode.h>
#include <zusnmp/EventRecord.h>

#include <QWizard>

namespace {

constexpr std::chrono::milliseconds ProgressPeriod(500);
constexpr int StatusIconSize = 16;
constexpr auto CommunicationFailed = "Communication with SNMP Device failed.";

} // namespace

CWzChart0Page::CWzChart0Page(const StockExpressions& stock) : m_ui(std::make_unique<Ui::WzChart0Page>())
{
    m_engine.m_bTableMode = true;
    // Null when the stock requests hold no such node. The page still opens then, and StartWalk()
    // reports the failure instead of walking.
    m_engine.m_pTableRequest = FindTreeNodeByPath(stock.Requests(), "Tables/ifTable");

    m_ui->setupUi(this);
    m_ui->failureIcon->setPixmap(LoadIcon("error").pixmap(StatusIconSize));
    m_ui->failureIcon->hide();
    m_ui->activity->hide();

    const CWalkSwitchProfile last = LoadLastWizardDevice();
    m_ui->address->setText(last.m_address);
    m_ui->credentials->SetCredentials(last.m_version, last.m_community, last.m_v3);
    m_ui->credentials->AlignWith(*m_ui->deviceForm);

    connect(m_ui->chooseDevice, &QPushButton::clicked, this, &CWzChart0Page::TakeExistingDevice);
    connect(&m_progressTimer, &QTimer::timeout, this, &CWzChart0Page::OnTimer);
}

CWzChart0Page::~CWzChart0Page() = default;

// With five rows in the engine this gives the first four. With none the length is -1, which mid()
// takes as "up to the end", so the result is empty.
QList<QStringList> CWzChart0Page::InterfaceRows() const
{
    // The engine's last row only marks the end of the table.
    return m_engine.m_arrRows.mid(0, m_engine.m_arrRows.size() - 1);
}

bool CWzChart0Page::isComplete() const
{
    return !m_progressTimer.isActive();
}

bool CWzChart0Page::validatePage()
{
    if (!isComplete() || !m_ui->credentials->Validate())
        return false;

    const CWalkSwitchProfile device = EnteredDevice();
    // A failed save only warns, because the walk uses the entered device and not the stored one.
    if (!SaveLastWizardDevice(device))
        Prompts::Warning(
            this, Registry::WithWriteError("The settings of this device could not be saved for the next chart."));
    // True on the second pass, which OnTimer() brings about after a walk, and also when the user
    // comes back and presses Next with the same address and version, which spares another walk.
    if (HasInterfacesOf(device))
        return true;
    StartWalk(device);
    return false;
}

void CWzChart0Page::TakeExistingDevice()
{
    if (const CAgentNode* device = CAgentListDlg::Choose(this)) {
        m_ui->address->setText(device->m_address);
        m_ui->credentials->SetCredentials(device->m_snmpVersion, device->m_community, device->m_v3);
    }
}

CWalkSwitchProfile CWzChart0Page::EnteredDevice() const
{
    CWalkSwitchProfile device;
    device.m_address = m_ui->address->text().trimmed();
    device.m_version = m_ui->credentials->Version();
    device.m_community = m_ui->credentials->Community();
    device.m_v3 = m_ui->credentials->V3Settings();
    return device;
}

bool CWzChart0Page::HasInterfacesOf(const CWalkSwitchProfile& device) const
{
    const CWalkSwitchProfile& walked = m_engine.m_Profile;
    return m_engine.m_nProgress == CWalkSwitch::Completed && walked.m_address == device.m_address &&
           walked.m_version == device.m_version;
}

void CWzChart0Page::StartWalk(const CWalkSwitchProfile& device)
{
    if (!m_engine.m_pTableRequest) {
        ShowFailure("Can not load Chart Wizard Template.");
        return;
    }
    m_engine.m_Profile = device;
    if (!m_engine.WalkSwitch({})) {
        ShowFailure(CommunicationFailed);
        return;
    }
    m_ui->failureIcon->hide();
    m_ui->status->setText("Please wait... Talking to SNMP Device...");
    SetWalking(true);
}

void CWzChart0Page::OnTimer()
{
    if (!m_engine.FinishedOK()) {
        m_ui->status->setText(QString("Please wait... Found %1 interfaces...").arg(m_engine.m_arrRows.size()));
        return;
    }

    // The timer must stop before next() is called: isComplete() is false while it runs, and
    // validatePage() would then hold the wizard here.
    SetWalking(false);
    if (m_engine.m_nProgress == CWalkSwitch::TooManyRows) {
        const QString text = QString("The interface table of %1 cannot be used. %2")
                                 .arg(m_engine.m_Profile.m_address, m_engine.m_strError);
        PostSnmpEvent(SnmpEventSeverity, EventCode::Error, NoAgentId, text);
        ShowFailure(text);
        return;
    }
    if (m_engine.m_nProgress != CWalkSwitch::Completed) {
        // When m_strError is empty, join() leaves a space at the end, which trimmed() removes.
        ShowFailure(QStringList{CommunicationFailed, m_engine.m_strError}.join(' ').trimmed());
        return;
    }
    // Raised before next(), because the interfaces page compares this count when it opens to learn
    // whether its list is out of date.
    ++m_walkCount;
    m_ui->status->clear();
    wizard()->next();
}

void CWzChart0Page::SetWalking(bool walking)
{
    if (walking)
        m_progressTimer.start(ProgressPeriod);
    else
        m_progressTimer.stop();
    m_ui->activity->setVisible(walking);
    m_ui->chooseDevice->setEnabled(!walking);

    emit completeChanged(); // First, because the wizard then enables Back.
    for (const QWizard::WizardButton button : {QWizard::BackButton, QWizard::CancelButton})
        wizard()->button(button)->setEnabled(!walking);
}

void CWzChart0Page::ShowFailure(const QString& status)
{
    m_ui->status->setText(status);
    m_ui->failureIcon->show();
}
