#include "tools/discovery/DiscSnmpDevDlg.h"

#include "tools/discovery/DiscoveryFiles.h"
#include "tools/discovery/SnmpDevProfileDlg.h"
#include "ui_DiscSnmpDevDlg.h"

#include <platform/app/ZuCWinApp.h>
#include <platform/system/Prompts.h>
#include <zusnmp/HostEvents.h>

#include <QCoreApplication>

CDiscSnmpDevDlg::CDiscSnmpDevDlg(QWidget* parent) : QWidget(parent), m_ui(std::make_unique<Ui::DiscSnmpDevDlg>())
{
    m_ui->setupUi(this);
    setFocusProxy(m_ui->devices);
    connect(m_ui->devices, &QTreeWidget::itemSelectionChanged, m_ui->addDevice,
            [list = m_ui->devices, button = m_ui->addDevice] { button->setEnabled(list->SelectedRow() != nullptr); });
    connect(m_ui->addDevice, &QPushButton::clicked, this, &CDiscSnmpDevDlg::OnAddToSnmpDevices);
    LoadFiles();
}

CDiscSnmpDevDlg::~CDiscSnmpDevDlg() = default;

QString CDiscSnmpDevDlg::StatusText() const
{
    switch (m_state) {
    case State::Running:
        return "Discovering...";
    case State::Stopping:
        return "Stopping...";
    case State::Finished:
        return "Finished!";
    case State::Stopped:
        return "Stopped!";
    case State::New:
        break;
    }
    return {};
}

const CSnmpDeviceListCtrl& CDiscSnmpDevDlg::List() const
{
    return *m_ui->devices;
}

void CDiscSnmpDevDlg::StartDiscovery()
{
    if (!IsIdle())
        return;
    m_counts = {};
    if (!CheckProfile())
        return SetState(State::Stopped);
    ClearDevices();
    const CIpRangeArray ranges = MergeIpRanges(m_profile.ranges);
    m_counts.total = CountAddresses(ranges);
    SetState(m_manager.Start(ranges, m_profile.credentials) ? State::Running : State::Stopped);
}

void CDiscSnmpDevDlg::StopDiscovery()
{
    if (IsIdle())
        return;
    m_manager.CancelAll();
    SetState(State::Stopping);
}

void CDiscSnmpDevDlg::EndDiscovery()
{
    StopDiscovery();
    m_manager.WaitForEnd();
    ShowProgress(m_manager.TakeProgress());
}

void CDiscSnmpDevDlg::ClearDevices()
{
    if (!IsIdle())
        return;
    m_ui->devices->clear();
    m_devices.clear();
    emit StateChanged();
    SaveDevices();
}

void CDiscSnmpDevDlg::EditSettings()
{
    if (!IsIdle())
        return;
    CSnmpDevProfileDlg dialog(this, m_profile);
    if (dialog.exec() != QDialog::Accepted)
        return;
    m_profile = dialog.Profile();
    if (!DiscoveryFiles::SaveProfile(m_profile))
        ReportFailure("save the discovery profile", DiscoveryFiles::ProfilePath());
}

void CDiscSnmpDevDlg::LoadFiles()
{
    if (std::optional<DiscoveryProfile> profile = DiscoveryFiles::LoadProfile())
        m_profile = std::move(*profile);
    else
        ReportFailure("read the discovery profile", DiscoveryFiles::ProfilePath());

    if (const std::optional<CSnmpDeviceArray> devices = DiscoveryFiles::LoadDevices())
        ShowDevices(*devices);
    else
        ReportFailure("read the discovered devices", DiscoveryFiles::DevicesPath());
}

void CDiscSnmpDevDlg::SaveDevices()
{
    if (!DiscoveryFiles::SaveDevices(m_devices))
        ReportFailure("save the discovered devices", DiscoveryFiles::DevicesPath());
}

void CDiscSnmpDevDlg::ReportFailure(const QString& action, const QString& path)
{
    Prompts::Error(isVisible() ? this : nullptr, QString("Unable to %1:\n%2").arg(action, path));
}

void CDiscSnmpDevDlg::SetState(State state)
{
    m_state = state;
    emit StateChanged();
}

bool CDiscSnmpDevDlg::CheckProfile()
{
    if (m_profile.ranges.empty())
        Prompts::Warning(this, "Please configure IP address ranges for SNMP device discovery.");
    else if (m_profile.credentials.empty())
        Prompts::Warning(this, "Please configure credentials for SNMP device discovery.");
    else
        return true;
    return false;
}

void CDiscSnmpDevDlg::ShowDevices(const CSnmpDeviceArray& devices)
{
    for (const CSnmpDevice& device : devices) {
        if (AddDevice(m_devices, device))
            m_ui->devices->AppendDevice(device);
    }
    if (!devices.empty())
        m_ui->devices->WidenToContents();
}

void CDiscSnmpDevDlg::ShowProgress(const CDiscSnmpDevTaskManager::Progress& progress)
{
    ShowDevices(progress.found);
    m_counts.found += progress.found.size();
    m_counts.tested += progress.tested;
    if (progress.ended)
        OnDiscoveryFinished();
    else
        emit StateChanged();
}

void CDiscSnmpDevDlg::OnDiscoveryFinished()
{
    m_manager.WaitForEnd();
    SetState(m_manager.IsStopped() ? State::Stopped : State::Finished);
    SaveDevices();
}

void CDiscSnmpDevDlg::OnAddToSnmpDevices()
{
    const std::optional<quint32> address = m_ui->devices->SelectedAddress();
    QWidget* console = ZuCWinApp::Get().MainWindow();
    if (!address || !console)
        return;
    // A copy, because the array may grow while the console shows a message.
    const CSnmpDevice device = *FindDevice(m_devices, *address);
    AddDiscoveredDeviceEvent event(&device);
    QCoreApplication::sendEvent(console, &event);
}
