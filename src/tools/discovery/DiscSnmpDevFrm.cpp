#include <zusnmp/DiscSnmpDevFrm.h>

#include "tools/discovery/DiscSnmpDevDlg.h"
#include "tools/discovery/DiscSnmpDevView.h"
#include "tools/discovery/SnmpDeviceListCtrl.h"

#include <platform/app/ZuCWinApp.h>
#include <platform/system/Prompts.h>
#include <platform/widgets/Icons.h>
#include <platform/widgets/Printing.h>
#include <zusnmp/HelpTopics.h>

#include <QMenu>
#include <QToolBar>

namespace {

constexpr QSize DefaultSize(780, 420);

} // namespace

void RegisterDiscSnmpDevDocTemplate()
{
    ZuCWinApp::Get().m_discoveryTemplate = [] { return new CDiscSnmpDevFrm; };
}

CBaseChildFrame* AddDiscSnmpDevChildWindow()
{
    const ZuCWinApp& app = ZuCWinApp::Get();
    CBaseChildFrame* frame = app.m_discoveryTemplate ? app.m_discoveryTemplate() : nullptr;
    if (!frame) {
        Prompts::Error(nullptr, "Failed to create SNMP Device Discovery window");
        return nullptr;
    }
    app.AddFrame(frame);
    frame->resize(DefaultSize);
    app.ShowFrame(frame);
    return frame;
}

CDiscSnmpDevFrm::CDiscSnmpDevFrm() : m_view(new CDiscSnmpDevView)
{
    setWindowTitle("Discover SNMP Devices...");
    SetIcon(LoadIcon("discovery"));
    SetView(m_view);
    Prompts::SetHelpTopic(this, DiscoveryHelpTopic);

    QToolBar& bar = *ToolBar();
    m_start = bar.addAction(LoadIcon("start"), "Start", this, &CDiscSnmpDevFrm::OnDiscSnmpDevBtn0);
    m_stop = bar.addAction(LoadIcon("stop"), "Stop", this, &CDiscSnmpDevFrm::OnDiscSnmpDevBtn1);
    m_clear = bar.addAction(LoadIcon("clear"), "Clear", this, &CDiscSnmpDevFrm::OnClear);
    m_settings = bar.addAction(LoadIcon("properties"), "Settings", this, &CDiscSnmpDevFrm::OnDiscSnmpDevBtn13);
    QMenu& print = *AddToolBarMenu(LoadIcon("print"), "Print");
    m_print = print.addAction(LoadIcon("print"), "Print &Results...", this, &CDiscSnmpDevFrm::OnPrint);
    print.addAction(LoadIcon("copy"), "&Copy Window", this, &CDiscSnmpDevFrm::OnPrintCurrentScreenToClipboard);

    // Start shows the state, also after a click that changed nothing. Stop is there to be pressed, so it waits for a
    // run rather than looking pressed while there is none.
    m_start->setCheckable(true);
    connect(m_start, &QAction::triggered, this, &CDiscSnmpDevFrm::UpdateCommands);
    connect(&Dialog(), &CDiscSnmpDevDlg::StateChanged, this, &CDiscSnmpDevFrm::UpdateCommands);
    UpdateCommands();
}

CDiscSnmpDevFrm::~CDiscSnmpDevFrm()
{
    Dialog().EndDiscovery();
}

CDiscSnmpDevDlg& CDiscSnmpDevFrm::Dialog() const
{
    return m_view->Dialog();
}

void CDiscSnmpDevFrm::OnDiscSnmpDevBtn0()
{
    Dialog().StartDiscovery();
}

void CDiscSnmpDevFrm::OnDiscSnmpDevBtn1()
{
    Dialog().StopDiscovery();
}

void CDiscSnmpDevFrm::OnClear()
{
    Dialog().ClearDevices();
}

void CDiscSnmpDevFrm::OnDiscSnmpDevBtn13()
{
    Dialog().EditSettings();
}

void CDiscSnmpDevFrm::OnPrintCurrentScreenToClipboard()
{
    CopyToClipboard(m_view);
}

void CDiscSnmpDevFrm::OnClose()
{
    Dialog().EndDiscovery();
}

void CDiscSnmpDevFrm::OnPrint()
{
    CListCtrlPrint(this, Dialog().List()).DoPrint("Discovered SNMP Devices");
}

void CDiscSnmpDevFrm::UpdateCommands()
{
    const bool idle = Dialog().IsIdle();
    const bool hasDevices = !Dialog().Devices().empty();
    m_start->setChecked(!idle);
    m_stop->setEnabled(!idle);
    m_clear->setEnabled(idle && hasDevices);
    m_settings->setEnabled(idle);
    m_print->setEnabled(idle && hasDevices);
}
