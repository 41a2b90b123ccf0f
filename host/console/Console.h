#pragma once

#include "console/MainWindow.h"
#include "console/StatisticsUpkeep.h"

#include <platform/app/SmtpManager.h>
#include <platform/snmp/Snmp.h>
#include <platform/snmp/TrapReceiver.h>

/// The running console: making it starts the services and the module in their order and shows the main window,
/// and destroying it ends them in reverse.
class Console {
public:
    Console();
    Console(const Console&) = delete;
    Console& operator=(const Console&) = delete;
    ~Console();

    MainWindow& Window() { return m_window; }
    const TrapReceiver& Traps() const { return m_traps; }

    /// Hands the stored options to the services that keep a copy of them.
    void ApplySettings();

private:
    void ListenForTraps();
    void ShowTrap(const SNMP_PACKET& trap);
    void ReportDroppedTraps(const TrapReceiver::Drops& drops);
    void ReportUnreadMessage(quint32 sender);
    void AddToSnmpLog(const QString& text);

    CSnmp m_engine;
    CSmtpManager m_mail;
    MainWindow m_window;
    StatisticsUpkeep m_upkeep;
    TrapReceiver m_traps;
    quint16 m_refusedTrapPort = 0; ///< The one whose failure has been reported.
};
