/*
 * Ties the SNMP engine, the mail service, the trap receiver and the module to the main window. The
 * constructor first attaches the window, so that the later steps have somewhere to report
 * failures, then opens the engine, applies the settings and lets the module load its devices. From
 * then on, traps arrive through callbacks and go to the SNMP Log, while the console's own failures
 * go to the event list. Each change of the options comes back through ApplySettings, which also
 * decides whether the trap port has to be opened anew.
 */
#include "console/Console.h"

#include "console/DeviceTree.h"
#include "console/EventList.h"
#include "console/StockFiles.h"

#include <platform/app/ZuCWinApp.h>
#include <platform/registry/RegistryKey.h>
#include <platform/system/Clock.h>
#include <platform/system/DataFolder.h>
#include <platform/system/Files.h>
#include <platform/system/Prompts.h>
#include <zusnmp/Agents.h>
#include <zusnmp/ConnectLayers.h>
#include <zusnmp/DiscSnmpDevFrm.h>
#include <zusnmp/EventLogView.h>
#include <zusnmp/Preload.h>
#include <zusnmp/WalkFrm.h>

namespace {

QString TrapPortAdvice(std::error_code error)
{
    const QString choice = "Choose another trap port under Options > Tarvenor General Options";
    if (error == std::errc::permission_denied)
        return choice + ", or give the program CAP_NET_BIND_SERVICE, which low ports need.";
    if (error == std::errc::address_in_use)
        return choice + ", or end the program that listens on this one.";
    return choice + '.';
}

} // namespace

// The callbacks capture this and use m_window, which is declared before m_upkeep and m_traps and
// therefore is built before them and outlives them.
Console::Console()
    : m_upkeep([this](const QString& failure) { m_window.Events().AddError(failure); }),
      m_traps([this](const SNMP_PACKET& trap) { ShowTrap(trap); },
              [this](const TrapReceiver::Drops& drops) { ReportDroppedTraps(drops); },
              [this](quint32 sender) { ReportUnreadMessage(sender); })
{
    ZuCWinApp::Get().Attach({&m_window, &m_window.MdiArea(), &m_window.Devices(), &m_mail});
    QObject::connect(&m_mail, &CSmtpManager::Failed, &m_window.Events(), &EventList::AddError);
    QObject::connect(&m_window, &MainWindow::OptionsChanged, [this] { ApplySettings(); });
    m_window.show();

    if (const QString error = Registry::LoadError(); !error.isEmpty())
        Prompts::Error(&m_window, error);
    for (const QString& file : InstallStockFiles())
        m_window.Events().AddError(
            Files::WithWriteError("The stock file \"" + file + "\" could not be copied to the SNMP folder.",
                                  DataFolder::SnmpPath() + '/' + file, Files::ReasonLayout::SameLine));

    // The engine is opened before the module gets its pointer and before ApplySettings gives it
    // the agent port.
    m_engine.Open();
    CSnmp::m_pSnmpManager = &m_engine;
    ApplySettings();

    RegisterWalkDocTemplate();
    RegisterDiscSnmpDevDocTemplate();
    ConnectLayers();
    InitPreloadMic();
    LoadAgents();
    // Comes after LoadAgents, because the tree shows the devices that are loaded by then.
    m_window.Devices().ListDevices();
}

Console::~Console()
{
    // Closed first, so that no trap is shown in a log whose frame is being deleted.
    m_traps.Close();
    m_window.DeleteFrames();
    ShutdownPreloadMic();
    UnLoadAgents();
    ZuCWinApp::Get().Detach();
}

void Console::ApplySettings()
{
    m_engine.SetAgentPort(static_cast<quint16>(Settings::AgentPort.Get()));
    m_mail.SetLocalEndEx(MailSettings::Load());
    ListenForTraps();
}

void Console::ShowTrap(const SNMP_PACKET& trap)
{
    CEventLogView& log = m_window.SnmpLog();
    log.ShowTrapResults(trap);
    // An SNMPv2c trap is passed to the log a second time, in addition to the call that all traps
    // get.
    if (trap.pduType == PduType::TrapV2)
        log.ShowV2Trap(trap);
}

void Console::ReportDroppedTraps(const TrapReceiver::Drops& drops)
{
    // If 40 traps were dropped since the last report and 500 in all, the final report names 500.
    // If both counts are 40, the plain sentence is used, since a total would add nothing.
    constexpr auto Reason = "they came faster than they could be handled.";
    // A storm told of once a second ends with its whole count, which outlasts the lines of the SNMP Log.
    const QString text =
        drops.workedOff && drops.inAll > drops.sinceLastTold
            ? QString("%1 traps were dropped in all: %2 The others have been handled.").arg(drops.inAll).arg(Reason)
            : QString("%1 traps were dropped: %2").arg(drops.sinceLastTold).arg(Reason);
    AddToSnmpLog(text);
    m_window.Events().AddError(text);
}

void Console::ReportUnreadMessage(quint32 sender)
{
    // The receiver tells of each sender at most once a minute.
    AddToSnmpLog(QString("An SNMPv3 trap from %1 was not read: only SNMPv1 and SNMPv2c traps are received.")
                     .arg(Ipv4ToString(sender)));
}

void Console::AddToSnmpLog(const QString& text)
{
    m_window.SnmpLog().AddMessage(LogImage::Warning,
                                  QString("[%1] %2").arg(Clock::Now().toString("dd-MMM-yyyy HH:mm:ss"), text));
}

void Console::ListenForTraps()
{
    const auto port = static_cast<quint16>(Settings::TrapPort.Get());
    // ApplySettings runs for changes of other options too; a port that is already open is left
    // alone, so no traps are lost to reopening it.
    if (port == m_traps.Port())
        return;
    // The start is quiet when all is well; a port that the user chose, or that failed before, is confirmed.
    const bool confirm = m_traps.Port() != 0 || m_refusedTrapPort != 0;
    const std::error_code error = m_traps.Listen({.port = port});
    // A port that keeps failing is reported once. If 162 is refused at the start, a later change
    // of another option tries it again without a second error; should it then open, the note is
    // shown, because m_refusedTrapPort is still 162 when confirm is worked out.
    if (error && port != m_refusedTrapPort) {
        m_window.Events().AddError(QString("No traps are received: UDP port %1 cannot be opened (%2). %3")
                                       .arg(port)
                                       .arg(QString::fromStdString(error.message()), TrapPortAdvice(error)));
    } else if (!error && confirm) {
        m_window.Events().AddNote(QString("Traps are received on port %1").arg(port));
    }
    m_refusedTrapPort = error ? port : 0;
}
