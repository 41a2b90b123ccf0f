// An engineer's first day with the console, through its widgets alone and against Debian's snmpd and snmptrap.

#include "core/Paths.h"
#include "devicewindow/requests/ChartPane.h"
#include "support/DeviceTypeGestures.h"
#include "support/RunningConsole.h"
#include "support/SnmpPeers.h"

#include <platform/app/Settings.h>
#include <platform/system/Files.h>
#include <zusnmp/DiscSnmpDevFrm.h>
#include <zusnmp/SnmpChart.h>
#include <zusnmp/SnmpLogFile.h>

#include <QHostAddress>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTabWidget>
#include <QTest>

#include <gmock/gmock.h>

namespace {

// Plays a whole session through the widgets: the device is discovered, a small MIB is compiled and
// made into a device type, and its value is charted, logged and watched by an alarm. The value is
// then raised by a SET, a trap is sent, and the console is restarted to see what comes back. The
// steps build on each other, so their order is fixed. Dialogs are answered by handlers that are
// registered before the click that opens them.
constexpr auto OvenMib = R"(OVEN-MIB DEFINITIONS ::= BEGIN
IMPORTS enterprises FROM RFC1155-SMI  OBJECT-TYPE FROM RFC-1212  TRAP-TYPE FROM RFC-1215;
oven OBJECT IDENTIFIER ::= { enterprises 32473 9 }
heat OBJECT-TYPE SYNTAX INTEGER ACCESS read-write STATUS mandatory ::= { oven 1 }
doorOpened TRAP-TYPE ENTERPRISE oven VARIABLES { heat } ::= 3
END
)";

constexpr auto OvenOid = ".1.3.6.1.4.1.32473.9";
// Lies within the range that is searched, and the traps are sent from it too, so that the console
// can tell whose they are.
constexpr auto Address = "127.0.3.2";
constexpr auto Alarm = "heat=230.0";
const QString ChartPath = "Charts/TCP connections"; ///< A stock chart, to which the heat is added.

class FirstDay : public testing::Test {
protected:
    static void EnterDiscoverySettings(QWidget& settings)
    {
        OnNextDialog([](QWidget& range) {
            Type(range, "startAddress", "127.0.3.1");
            Type(range, "endAddress", "127.0.3.4");
            Click(range, "OK");
        });
        Click(settings, "addRange");
        OnNextDialog([](QWidget& credential) {
            Type(credential, "name", "Kitchen");
            Type(credential, "community", "cook");
            Click(credential, "OK");
        });
        Click(settings, "addCredential");
        Type(settings, "timeout", "1");
        Click(settings, "OK");
    }

    void DiscoverAndAdd()
    {
        Trigger(console.Window(), "Discover SNMP Devices...");
        auto& frame = Find<CDiscSnmpDevFrm>(console.Window());
        // Handlers nest: the one for the settings registers those for the dialogs that it opens in
        // turn.
        OnNextDialog(EnterDiscoverySettings);
        Trigger(frame, "Settings");
        Trigger(frame, "Start");
        ASSERT_TRUE(WaitUntil([&] { return Find<QLabel>(frame, "status").text() == "Finished!"; }));
        auto& found = Find<QTreeWidget>(frame, "devices");
        found.setCurrentItem(&ItemAt(found, {Address}));
        Click(frame, "Add to SNMP Devices...");
        frame.close();
    }

    // The threshold lies between the 20 that the agent starts with and the 230 that is set later,
    // so just the second raises the alarm. The value is compared as it is, not its change.
    static void AlarmAboveTwoHundred(QWidget& itemWizard)
    {
        Click(itemWizard, "Next >");
        Click(itemWizard, "absoluteValue");
        Click(itemWizard, "Next >");
        Click(itemWizard, "rising");
        Type(itemWizard, "risingThreshold", "200");
        OnNextDialog([](QWidget& actions) {
            Find<QListWidget>(actions, "actions")
                .findItems("Add to event log", Qt::MatchExactly)
                .at(0)
                ->setCheckState(Qt::Checked);
            Click(actions, "OK");
        });
        Click(itemWizard, "risingResponse");
        Click(itemWizard, "Finish");
    }

    void BuildDeviceType()
    {
        Trigger(console.Window(), "MIB Editor");
        CompileInWizard("Oven", OvenMib, DefaultRequests::Added);
        NewRequest("Oven/Lists", "New List Request", "Controls");
        DragObjectsTo("Oven/Lists/Controls", {"heat"});
        DragObjectsTo("Oven/Traps", {"doorOpened"});

        // The answers are used in this order while the drag below runs, so they and the wizard's
        // handler must be in place before it.
        Prompted().AnswerNext(QMessageBox::Yes);
        Prompted().AnswerNext(QMessageBox::No); // Not under a new name.
        OnNextDialog(AlarmAboveTwoHundred);
        DragObjectsTo("Oven/" + ChartPath, {"heat"});
        OnNextDialog([](QWidget& sheet) {
            Find<QTabWidget>(sheet).setCurrentIndex(1);
            Type(sheet, "pollInterval", "1");
            Click(sheet, "OK");
        });
        ChooseOn(RequestItem("Oven/" + ChartPath), "Properties");
        // Saved before the editor closes, since AssignDeviceType has to find the type by its name.
        SaveDeviceType("Oven");
        Editor().close();
    }

    void AssignDeviceType()
    {
        console.Tree().setCurrentItem(&console.Item("bakery"));
        OnNextDialog([](QWidget& sheet) {
            OnNextDialog([](QWidget& chooser) {
                auto& types = Find<QTreeWidget>(chooser);
                types.setCurrentItem(&ItemAt(types, {"Oven"}));
                Click(chooser, "OK");
            });
            Click(sheet, "chooseDeviceType");
            Click(sheet, "OK");
        });
        Trigger(console.Window(), "Device Properties...");
    }

    // Called again and again while waiting, so it counts on RunRequest coming back to the same
    // chart and not starting a new one.
    const CSnmpChart& Chart() { return ChartPane::Of(&console.RunRequest("bakery", ChartPath))->Chart(); }

    bool WaitForHeat(double degrees)
    {
        const CSnmpChart& chart = Chart();
        // The heat was dropped onto the finished stock chart, so it is the last item. The value is
        // read from the newest row, and both 20 and 230 are exact as doubles.
        const int heat = chart.ItemCount() - 1;
        return WaitUntil([&] { return chart.RowCount() > 0 && chart.Value(chart.RowCount() - 1, heat) == degrees; });
    }

    // The chart has to be open first, as the command applies to the device window's current
    // request.
    void Record()
    {
        Chart();
        OnNextDialog([](QWidget& question) { Click(question, "Yes"); });
        Trigger(console.OpenDevice("bakery"), "Collect SNMP Trending Data");
        ASSERT_TRUE(WaitUntil([this] { return Chart().HasLogData(); }));
    }

    void SetHeat(const QString& degrees)
    {
        const ZuRFormView& view = console.RunRequest("bakery", "Lists/Controls");
        // The row to select exists once the list has been fetched.
        ASSERT_TRUE(WaitUntil([&] { return !view.IsRunning(); }));
        auto& list = Find<QTreeWidget>(view);
        list.setCurrentItem(list.findItems("heat", Qt::MatchExactly, 1).at(0));
        OnNextDialog([&](QWidget& dialog) {
            // Selected, so that the typing replaces the old value instead of adding to it.
            Find<QLineEdit>(dialog).selectAll();
            QTest::keyClicks(&Find<QLineEdit>(dialog), degrees);
            // Taken before the click, so that a quick answer is not missed. The beep marks the
            // answer, and the wait happens while the dialog is still open.
            const int beeps = Prompted().beeps;
            Click(dialog, "SET");
            EXPECT_TRUE(WaitUntil([&] { return Prompted().beeps > beeps; }));
        });
        Trigger(console.OpenDevice("bakery"), "Perform SNMP SET on Selected Row...");
    }

    bool ReceivesTrap()
    {
        // In a version 1 trap, the generic type 6 means that the enterprise defines it, and the
        // specific type 3 is the number of doorOpened in the MIB above. The 0 is the uptime.
        RunSnmpTool("snmptrap",
                    {"--clientaddr=" + QString(Address), "-v1", "-c", "cook",
                     QString("127.0.0.1:%1").arg(Settings::TrapPort.Get()), OvenOid, Address, "6", "3", "0"});
        return console.WaitForEvent("name=doorOpened received from \"bakery\"");
    }

    static QList<double> LoggedValues()
    {
        const QString folder = CombinePath(GetTrendingDir(), "__A/bakery~~/__C/TCP connections~~");
        CSnmpLogFile log;
        for (const QString& name : Files::ListFiles(folder, "2*.CHT"))
            log.LoadRawPolls(CombinePath(folder, name));
        return log.Polls();
    }

    // The override makes heat writable with a value of 20, and the community is the one entered as
    // a credential. Port 0 lets the system choose.
    Snmpd agent{{"rwcommunity cook", "sysName bakery", QString("override -rw %1.1.0 integer 20").arg(OvenOid)},
                {QHostAddress(Address).toIPv4Address(), 0}};
    // Declared after the agent, whose port it needs.
    RunningConsole console{agent.Port()};
};

} // namespace

TEST_F(FirstDay, FromDiscoveryToAnAlarmAndBackAfterARestart)
{
    // An ASSERT leaves just the method it stands in, so the test has to stop here itself.
    ASSERT_NO_FATAL_FAILURE(DiscoverAndAdd());
    ASSERT_NO_FATAL_FAILURE(BuildDeviceType());
    AssignDeviceType();
    // Drops the messages of the setup, so that the check at the end sees just those that came
    // later.
    Prompted().TakeMessages();

    Record();
    ASSERT_TRUE(WaitForHeat(20)) << qPrintable(console.Events().join(u'\n'));
    EXPECT_TRUE(ReceivesTrap());
    // At 20 degrees the rising alarm must still be silent.
    EXPECT_TRUE(console.Events().filter(Alarm).isEmpty());
    SetHeat("230");
    ASSERT_TRUE(WaitForHeat(230));
    // One event, although polls at 230 may repeat: the alarm is for the crossing.
    EXPECT_EQ(console.Events().filter(Alarm).size(), 1);
    Screenshot(console.Window(), "first-day");

    console.Restart();
    // Other rows may lie between these two, so the log need only contain both.
    EXPECT_THAT(LoggedValues(), testing::IsSupersetOf({20, 230}));
    ASSERT_EQ(GetAgentFrames().size(), 1);
    // The chart and the list of controls come back without being asked for.
    EXPECT_EQ(GetAgentFrames()[0]->GetViews().size(), 2);
    // The agent was not restarted and still reports 230, above the threshold.
    EXPECT_TRUE(console.WaitForEvent(Alarm));
    EXPECT_TRUE(Chart().IsLogging());
    EXPECT_TRUE(ReceivesTrap());
    EXPECT_THAT(Prompted().messages, testing::IsEmpty());
}
