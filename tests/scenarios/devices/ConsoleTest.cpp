/*
 * Runs the console as a user would, through menus, dialogs and keys, and checks what reaches the
 * settings, the event log, the open windows and the user guide. Most tests work on a
 * RunningConsole inside the test process, and its Restart shows what outlasts a session. The last
 * test starts the real program as child processes on the same data folder. Handlers for dialogs
 * are registered before the command that opens them.
 */
#include "console/EventList.h"
#include "core/WalkLimit.h"
#include "support/ChildProcess.h"
#include "support/RunningConsole.h"
#include "support/SnmpPeers.h"
#include "support/TestEnvironment.h"
#include "support/Waiting.h"
#include "support/Widgets.h"

#include <platform/app/ZuCWinApp.h>
#include <platform/registry/RegistryKey.h>
#include <platform/system/DataFolder.h>
#include <platform/system/HelpWindow.h>
#include <platform/widgets/ReportList.h>
#include <zusnmp/EventLogView.h>
#include <zusnmp/HelpTopics.h>
#include <zusnmp/ListRequestView.h>
#include <zusnmp/MibTree.h>
#include <zusnmp/PadFrame.h>

#include <QApplication>
#include <QMenuBar>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include <gmock/gmock.h>

using testing::ElementsAre;

namespace {

// A window that refuses to close until agrees is set, with a menu of its own by which a test can
// tell whether it is the active one.
class StubbornFrame : public CBaseChildFrame {
public:
    StubbornFrame()
    {
        setWindowTitle("Stubborn");
        AddMenu("Own");
    }

    bool CanClose() override { return agrees; }

    bool agrees = false;
};

// Compares the whole text of a menu, so a title must be given exactly as it was set.
bool HasMenu(const MainWindow& window, const QString& title)
{
    return std::ranges::any_of(window.menuBar()->actions(), [&](QAction* menu) { return menu->text() == title; });
}

// The longest that a child process, or the event loop in the test of Exit, may take to end.
constexpr int EndMs = 30'000;

ChildProcess StartProgram(const QStringList& arguments = {})
{
    // The program is found relative to the test's own executable, so the two must keep their
    // places in the build tree.
    return ChildProcess(QApplication::applicationDirPath() + "/../host/tarvenor", arguments, {});
}

} // namespace

TEST(Console, StockFilesReplaceNothingAndComeOnlyOnce)
{
    // Differs from the stock name in case only. The stock file must count as present already, or
    // the user would end up with two files for one device type.
    const QString own = DataFolder::SnmpPath() + "/rfc1213.mir";
    const QString standard = DataFolder::SnmpPath() + "/Standard (RFC1213).MIR";
    WriteFile(own, "the user's");
    RunningConsole console;
    EXPECT_EQ(ReadFile(own), "the user's");
    EXPECT_FALSE(QFile::exists(DataFolder::SnmpPath() + "/RFC1213.MIR"));

    // The first start has put this file there. Removing it stands for a user who does not want it,
    // and a restart must respect that.
    ASSERT_TRUE(QFile::remove(standard));
    console.Restart();
    EXPECT_FALSE(QFile::exists(standard));
}

TEST(Console, UnreadableSettingsAreReportedAndLeftAlone)
{
    // Stores a value so that there is a settings file to spoil. Closing the registry comes next,
    // before the file is overwritten behind its back.
    Settings::SnmpTimeout.Set(9);
    Registry::Close();
    const QString path = QDir(DataFolder::Path()).entryInfoList({"settings*"}, QDir::Files).at(0).filePath();
    const QByteArray junk(5000, 'j');
    WriteFile(path, junk);
    {
        // The block ends the console before the file is read again, so a write during shutdown
        // would be noticed as well.
        const RunningConsole console;
        EXPECT_EQ(Prompted().TakeMessages().filter("The settings could not be read").size(), 1);
    }
    EXPECT_EQ(ReadFile(path), junk);
}

TEST(Console, OptionsTakeEffectAtOnceAndLast)
{
    RunningConsole console;
    OnNextDialog([](QWidget& sheet) {
        Type(sheet, "agentPort", "16100");
        Screenshot(sheet, "options-general");
        Find<QTabWidget>(sheet).setCurrentIndex(1);
        Type(sheet, "timeout", "99");
        // The number of repeats can be set only after trapsAlways has been clicked, so the order
        // of these steps matters.
        EXPECT_FALSE(Find<QSpinBox>(sheet, "trapRepeats").isEnabled());
        Click(sheet, "trapsAlways");
        Type(sheet, "trapRepeats", "4");
        Screenshot(sheet, "options-snmp");
        Find<QTabWidget>(sheet).setCurrentIndex(2);
        Type(sheet, "senderAddress", "console@example.net");
        Type(sheet, "server", "127.0.0.1");
        // Nobody listens on a free port, so the mail below fails with a connection error that
        // shows both address and settings in use.
        Type(sheet, "port", QString::number(RunningConsole::FreePort()));
        Screenshot(sheet, "options-notifications");
        Click(sheet, "OK");
    });
    Trigger(console.Window(), "Tarvenor General Options...");

    // Read before the restart, so the new port must have reached the running manager at once.
    EXPECT_EQ(CSnmp::m_pSnmpManager->AgentPort(), 16100);
    ZuCWinApp::Get().SmtpManager()->SendMessageEx("noc@example.net", "nobody listens", {});
    EXPECT_TRUE(console.WaitForEvent("was not sent: Failed to connect to 127.0.0.1"));
    ZuCWinApp::Get().PageMessage("no command");
    EXPECT_TRUE(console.WaitForEvent("A page was not sent"));

    console.Restart();
    EXPECT_EQ(Settings::SnmpTimeout.Get(), 99);
    // The 4 typed as trapRepeats must land in the limit for traps and leave the one for alarms
    // without a limit.
    EXPECT_EQ(Settings::TrapLimit.Get(), 4);
    EXPECT_EQ(Settings::AlarmLimit.Get(), Settings::NoLimit);
}

TEST(Console, TheEventLogKeepsTheLatestOfAFlood)
{
    RunningConsole console;
    const AgentId device = console.AddDevice("Lab").m_id;
    for (int event = 0; event < 12000; ++event) {
        PostSnmpEvent(SnmpEventSeverity, EventCode::TimedOut, device, QString::number(event));
        // Delivers the first 3001 events on their own, so the log is partly filled when the other
        // 8999 arrive.
        if (event == 3000)
            console.Events();
    }
    const EventModel& model = console.Window().Events().Model();
    ASSERT_TRUE(WaitUntil([&] { return model.rowCount() == EventModel::MaxEvents; }));
    // Of the 12000 events numbered from 0, the log keeps the latest 5000, which are 7000 to 11999.
    EXPECT_EQ(console.Events().first(), "7000");
    EXPECT_EQ(console.Events().last(), "11999");
    EXPECT_EQ(model.index(0, EventModel::DeviceColumn).data(), "Lab");
}

TEST(Console, TheActiveFrameLendsItsMenusAndMayKeepTheConsoleOpen)
{
    RunningConsole console;
    auto* frame = new StubbornFrame;
    ZuCWinApp::Get().ShowFrame(frame);
    EXPECT_TRUE(HasMenu(console.Window(), "Own"));
    console.AddDevice("Lab");
    // The device window becomes the active one, so the menu of the other must go from the menu
    // bar.
    console.OpenDevice("Lab");
    EXPECT_FALSE(HasMenu(console.Window(), "Own"));

    OnNextDialog([](QWidget& dialog) {
        auto& list = Find<QTreeWidget>(dialog);
        list.setCurrentItem(&ItemAt(list, {"Stubborn"}));
        Click(dialog, "Activate");
    });
    Trigger(console.Window(), "More Windows...");
    EXPECT_EQ(ZuCWinApp::Get().ActiveFrame(), frame);

    // One frame that refuses is enough to keep the console open, and the device window must not
    // have been closed by the attempt either.
    EXPECT_FALSE(console.Window().close());
    EXPECT_EQ(GetAgentFrames().size(), 1);
    // The frame is not touched again after this, as the command below closes it.
    frame->agrees = true;
    Trigger(console.Window(), "Close All Windows");
    // Lets the pending events run before the menus and windows are looked at.
    DeliverEvents();
    EXPECT_FALSE(HasMenu(console.Window(), "Own"));
    EXPECT_TRUE(GetAgentFrames().isEmpty());
}

TEST(Console, ExitEndsItWhateverOtherWindowsAreOpen)
{
    RunningConsole console;
    // As in the program, which runs QApplication::exec() as this test does.
    QApplication::setQuitOnLastWindowClosed(true);
    // Closing the last window posts a quit of its own, which would end the dialogs and menus of the next test at once.
    const auto restore = qScopeGuard([] {
        QApplication::setQuitOnLastWindowClosed(false);
        QCoreApplication::removePostedEvents(qApp, QEvent::Quit);
    });
    QWidget other;
    // Runs once exec() below has started its loop, as the exit has to end a loop that is running.
    QTimer::singleShot(0, [&] {
        ASSERT_EQ(QApplication::activeWindow(), nullptr);
        HelpWindow::Open(0); // A window of its own, as no window is active.
        other.show();
        Trigger(console.Window(), "Exit");
    });
    QTimer limit;
    // Ends the loop with 1 if Exit does not, so that a hang becomes a failed comparison and does
    // not block the whole run.
    limit.callOnTimeout([] { QApplication::exit(1); });
    limit.start(EndMs);
    EXPECT_EQ(QApplication::exec(), 0);
}

TEST(Console, F1OpensTheUserGuideAtTheSectionOfTheWindowEverywhere)
{
    // A real agent, because the check of the SNMP Set dialog needs a table with rows in it.
    const Snmpd agent;
    RunningConsole console(agent.Port());
    console.AddDevice("Lab");
    // Also once a dialog has gone, since the console takes the activation back only later.
    const auto activateConsole = [&] {
        console.Window().activateWindow();
        ASSERT_TRUE(WaitUntil([&] { return console.Window().isActiveWindow(); }));
    };
    ASSERT_NO_FATAL_FAILURE(activateConsole());
    // The section that F1 opens with the focus in `widget`, in a window that must be active.
    const auto sectionOfF1 = [](QWidget& widget) {
        widget.setFocus();
        const qsizetype asked = Prompted().helpTopics.size();
        QTest::keyClick(&widget, Qt::Key_F1);
        // Without this, a key press that opens no help would be credited with the topic of the
        // press before it, or last() would be called on an empty list.
        if (Prompted().helpTopics.size() == asked)
            return QString("nothing");
        // Opens the guide at the recorded topic to learn the section it leads to, then closes it
        // again so that it does not stay in front.
        HelpWindow& guide = HelpWindow::Open(Prompted().helpTopics.last());
        const QString section = guide.Section();
        guide.close();
        return section;
    };
    const auto expect = [&](const QString& place, QWidget& widget, const QString& section) {
        EXPECT_EQ(sectionOfF1(widget), section) << place.toStdString();
    };

    expect("device tree", console.Tree(), "Devices");
    expect("event log", console.Window().Events(), "Traps");
    expect("SNMP log", console.Window().SnmpLog().GetListCtrl(), "Traps");

    // Checks F1 in the dialog that `open` opens, on each of its tabs, which are in the sections `ofTabs`.
    const auto expectInDialogOf = [&](const QString& place, const std::function<void()>& open, const QString& section,
                                      const QStringList& ofTabs = {}) {
        // Capturing by reference works because the dialog is opened, and this handler run, by the
        // call to open() below.
        OnNextDialog([&](QWidget& dialog) {
            dialog.activateWindow();
            ASSERT_TRUE(WaitUntil([&] { return dialog.isActiveWindow(); }));
            for (auto* tabs : dialog.findChildren<QTabWidget*>()) {
                for (int tab = 0; tab < tabs->count(); ++tab) {
                    tabs->setCurrentIndex(tab);
                    // A tab without an entry of its own in ofTabs falls back to the section of the
                    // dialog.
                    expect(place + ", " + tabs->tabText(tab), *tabs->currentWidget(), ofTabs.value(tab, section));
                }
            }
            expect(place, dialog, section);
        });
        open();
    };
    const auto expectInDialog = [&](const QString& command, const QString& section) {
        expectInDialogOf(
            command, [&] { Trigger(console.Window(), command); }, section);
    };

    CAgentFrame& frame = console.OpenDevice("Lab");
    expect("device window without a tab", frame, "Devices");
    for (const auto& [request, section] : {std::pair{"Lists/System", "Lists, tables and SET"},
                                           {"Tables/Interfaces", "Lists, tables and SET"},
                                           {"Charts/IP traffic", "Charts"},
                                           {"Forms/System", "Forms"}})
        expect(request, console.RunRequest("Lab", request), section);
    Trigger(frame, "Event Log");
    expect("device event log", frame.GetEventLog().GetListCtrl(), "Lists, tables and SET");

    CPadFrame& editor = CPadFrame::ShowEditor();
    expect("compiled MIBs", editor.GetMibTree(), "Compiled MIBs");
    expect("device types", editor.GetRequestsTree(), "Device types");
    QTreeWidget& deviceTypes = editor.GetRequestsTree();
    deviceTypes.setFocus();
    // The Properties command works on the current item, so the form is selected first.
    deviceTypes.setCurrentItem(&ItemAt(deviceTypes, {"RFC1213", "Forms", "System"}));
    Trigger(editor, "Properties...");
    expect("forms designer", *ZuCWinApp::Get().ActiveFrame(), "Forms");
    enum class SettingsDialog { None, Offered };
    for (const auto& [tool, section, settings] : {std::tuple{"SNMP MIB Walker", "MIB walker", SettingsDialog::Offered},
                                                  {"Discover SNMP Devices...", "Discovery", SettingsDialog::Offered},
                                                  {"Trending Logs", "Trending logs", SettingsDialog::None}}) {
        Trigger(console.Window(), tool);
        CBaseChildFrame& window = *ZuCWinApp::Get().ActiveFrame();
        expect(tool, window, section);
        if (settings == SettingsDialog::Offered) {
            expectInDialogOf(
                QString(tool) + ", Settings", [&] { Trigger(window, "Settings"); }, section);
            // The next tool is opened from the console window, which has to be active again after
            // the settings dialog.
            ASSERT_NO_FATAL_FAILURE(activateConsole());
        }
    }

    auto& table = dynamic_cast<CListRequestView&>(console.RunRequest("Lab", "Tables/Interfaces"));
    // The rows must be there before the next loop looks for one that can be set.
    ASSERT_TRUE(WaitUntil([&] { return !table.IsRunning() && table.GetListCtrl().topLevelItemCount() > 0; }));
    QTreeWidget& rows = table.GetListCtrl();
    // Moves down the table until the current row allows a SET, since the command below needs such
    // a row.
    for (int row = 0; row < rows.topLevelItemCount() && !table.AllowSnmpSet(); ++row)
        rows.setCurrentItem(rows.topLevelItem(row));
    expectInDialogOf(
        "SNMP Set", [&] { Trigger(frame, "Perform SNMP SET on Selected Row..."); }, "Lists, tables and SET");

    // Sends a version 2c trap to the console's own port. The arguments after the address are an
    // uptime of 0 and the OID of the standard linkUp notification, whose name the event is awaited
    // by.
    RunSnmpTool("snmptrap", {"-v", "2c", "-c", "public", QString("127.0.0.1:%1").arg(Settings::TrapPort.Get()), "0",
                             ".1.3.6.1.6.3.1.1.5.4"});
    ASSERT_TRUE(console.WaitForEvent("linkUp"));
    expectInDialogOf(
        "trap information", [&] { DoubleClickLastRow(console.Window().Events()); }, "Traps");

    deviceTypes.setCurrentItem(&ItemAt(deviceTypes, {"RFC1213", "Expressions", "Bits in"}));
    expectInDialogOf(
        "expression", [&] { Trigger(editor, "Properties..."); }, "Expressions");

    expectInDialogOf(
        "form properties",
        [&] { console.ChooseFromMenuOf(console.Item("Lab", "Forms/System"), "Request Properties..."); }, "Forms");

    console.Tree().setCurrentItem(&console.Item("Lab"));
    // F1 on the sheet itself tells of the page shown last.
    const QString alarms = "Notification and alarm schedule";
    // The four sections belong to the tabs from left to right. The last tab is the alarm page
    // again, so the sheet as a whole is expected to lead there too.
    expectInDialogOf("device sheet", [&] { Trigger(console.Window(), "Device Properties..."); }, alarms,
                     {"Devices", alarms, "Data logging", alarms});

    expectInDialog("Tarvenor General Options...", "Options");
    expectInDialog("Configure MIBs...", "Traps");
    expectInDialog("Switch Station Locator...", "Switch Station Locator");
    expectInDialog("Compile", "Compiling MIBs");
}

TEST(Console, ANameLeftEmptyIsAskedForWhereverANameIsGiven)
{
    RunningConsole console;
    // The refusals of the dialog, once the name is cleared and `ok` clicked.
    const auto refusalsOf = [](QWidget& dialog, const QString& ok) {
        Type(dialog, "name", "");
        Click(dialog, ok);
        return Prompted().TakeMessages();
    };
    const auto expectRefusal = [&](const QString& ok, const QString& refusal) {
        // Captures by value, because the handler runs after this helper has returned and its
        // parameters are gone.
        OnNextDialog([=](QWidget& dialog) { EXPECT_EQ(refusalsOf(dialog, ok), QStringList{refusal}); });
    };

    expectRefusal("Create", "Please type in a name for the device type.");
    Trigger(CPadFrame::ShowEditor(), "Add Device Type");

    // The dialog that asks for the name opens from within a list dialog, so its handler is
    // registered inside that of the list.
    OnNextDialog([&](QWidget& list) {
        expectRefusal("OK", "Please provide a switch name.");
        Click(list, "New Switch...");
    });
    Trigger(console.Window(), "Switch Station Locator...");

    Trigger(console.Window(), "SNMP MIB Walker");
    OnNextDialog([&](QWidget& list) {
        expectRefusal("OK", "Please provide a device name.");
        Click(list, "New Device...");
    });
    // The walker opened just before is the active frame, and its settings lead to the device list.
    Trigger(*ZuCWinApp::Get().ActiveFrame(), "Settings");
}

TEST(Console, TheGuideGivesTheBoundOfAWalk)
{
    // Formats the constant with English digit grouping, as the guide writes it: 1000000 would
    // become 1,000,000. Changing the constant without the guide makes this test fail.
    const QString bound = QLocale(QLocale::English).toString(MaxWalkRows);
    EXPECT_THAT(GuideSectionText(WalkHelpTopic).simplified().toStdString(),
                testing::HasSubstr(("A walk takes at most " + bound + " rows").toStdString()));
}

TEST(Program, RunsOncePerDataFolderAndShutsDownInOrderOnSigterm)
{
    // Free ports keep the program from colliding with other listeners on the machine.
    ChildProcess first = StartProgram({"--demo", "--agent-port", QString::number(RunningConsole::FreePort()),
                                       "--trap-port", QString::number(RunningConsole::FreePort())});
    // The second start must come after the first has written its lock file, or it could take the
    // folder for itself.
    ASSERT_TRUE(WaitUntil([] { return QFileInfo(DataFolder::Path() + "/console.lock").size() > 0; }));

    ChildProcess second = StartProgram();
    EXPECT_EQ(second.Finish(EndMs), 1);
    EXPECT_TRUE(second.Errors().contains("already running"));

    // Asking for the version must work while another instance holds the data folder.
    ChildProcess version = StartProgram({"--version"});
    EXPECT_EQ(version.Finish(EndMs), 0);
    EXPECT_TRUE(version.Output().startsWith("tarvenor "));

    // The exit code must be 0 after the signal, which shows that the program shut down by itself
    // and was not simply killed.
    first.Terminate();
    ASSERT_EQ(first.Finish(EndMs), 0) << first.Errors().constData();

    // Opens the same data folder in the test process, once the first program has ended. The
    // windows it restores show what that program saved on its way out.
    const RunningConsole console;
    // The next check reads the first frame, so the test stops here if there is none.
    ASSERT_EQ(GetAgentFrames().size(), 1);
    EXPECT_THAT(GetAgentFrames()[0]->RememberActiveRequests(),
                ElementsAre("Lists/System\n0\n1", "Tables/Interfaces\n0\n1"));
}
