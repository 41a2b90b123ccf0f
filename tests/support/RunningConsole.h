#pragma once

#include "console/Console.h"
#include "console/DeviceTree.h"

#include <zusnmp/AgentFrame.h>
#include <zusnmp/AgentNode.h>
#include <zusnmp/SnmpDevice.h>

/// The real console, inside the test's process and data folder; for tests of LEVEL CONSOLE. What cannot be found or
/// opened ends the test.
///
///     RunningConsole console(agentPort);
///     console.AddDevice("Router");
///     ZuRFormView& view = console.RunRequest("Router", "Lists/System");
///     Trigger(console.Window(), "MIB Editor");
class RunningConsole {
public:
    /// Devices are asked on `agentPort`. Traps are awaited on a free port: Settings::TrapPort.
    explicit RunningConsole(quint16 agentPort = FreePort());

    /// A UDP port on which nobody listens just now.
    static quint16 FreePort();

    MainWindow& Window() { return m_console->Window(); }
    const TrapReceiver& Traps() const { return m_console->Traps(); }
    DeviceTree& Tree() { return Window().Devices(); }

    /// For a test that has changed a port or the mail settings.
    void ApplySettings() { m_console->ApplySettings(); }

    /// Ends the console as its user would, forgets the settings that were read, and starts it again.
    void Restart();

    /// Adds a device at 127.0.0.1, without a dialog. It may be changed until it is opened.
    CAgentNode& AddDevice(const QString& name, const QString& deviceType = "RFC1213",
                          const CSnmpCredentialElement& credential = {.SnmpVer = SnmpVersion::V2c,
                                                                      .Community = "public"});

    /// A device's item, or with a "/"-separated path an item below it, which opens the device.
    QTreeWidgetItem& Item(const QString& device, const QString& path = {});

    /// These two do what a double click on the item does.
    CAgentFrame& OpenDevice(const QString& name);
    ZuRFormView& RunRequest(const QString& device, const QString& path);

    /// Chooses an entry of the item's context menu.
    void ChooseFromMenuOf(QTreeWidgetItem& item, const QString& entry);

    /// The texts in the event log, oldest first, with all that has been posted so far.
    QStringList Events();

    /// False when no event comes whose text contains `part`.
    [[nodiscard]] bool WaitForEvent(const QString& part);

private:
    std::optional<Console> m_console;
};
