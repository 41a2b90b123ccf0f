/*
 * Runs a chart against a scripted agent and checks what comes out of its polls: rows, alarms,
 * mail, log files and events. A reading passed to Play holds the uptime in hundredths of a second,
 * the octet counter and the load; an empty one is a poll without a reply. In the fixture's chart a
 * row holds the load as read and then the octets as bits per second, which takes two readings.
 * WaitForRows lets the polling proceed until enough rows exist. Alarm settings and agent faults
 * are put in place before the chart starts, so that they apply from the first poll.
 */
#include "RunningChart.h"

#include "charts/window/SnmpChartData.h"
#include "core/Paths.h"
#include "support/DeviceTypeGestures.h"
#include "support/MailServer.h"

#include <platform/registry/RegistryKey.h>
#include <platform/system/Clock.h>
#include <zusnmp/EventLogView.h>
#include <zusnmp/SnmpLogFile.h>

#include <QCheckBox>

namespace {

using Values = QList<QList<double>>;

TEST_F(RunningChart, TheValuesTheExportAndTheLogAgree)
{
    const QDateTime noon({2026, 3, 7}, {12, 0});
    // With the clock frozen, the time of both rows and the name of the log file are known exactly.
    Clock::Freeze(noon);
    // The two numbers after the path tell whether the tab records and whether it runs, here
    // neither. They are set before the first call of Pane(), which opens the window.
    device.m_rememberedTabs = {"Charts/Traffic\n0\n0"};
    const CSnmpChart& chart = Pane().Chart();
    EXPECT_FALSE(Pane().IsRunning());
    // Stop is offered while the chart runs, and never looks pressed.
    EXPECT_EQ(StartAndStopLook(Open()), std::tuple(false, false, false));
    OnNextDialog([](QWidget& question) {
        Find<QCheckBox>(question).setChecked(true);
        Click(question, "Yes");
    });
    Trigger(Open(), "Collect SNMP Trending Data");
    EXPECT_EQ(chart.StatusText(), "(logging)");
    // The default passed is 1, so a 0 can only come from the ticked box having been stored.
    EXPECT_EQ(RegistryKey::Tarvenor("MIB").GetInt("AskLogOn", 1), 0);
    // From the first to the second reading 1000 octets pass in 100 ticks, one second: 8000 bits
    // per second. The third adds 500 octets in two seconds: 2000.
    Play({{{100000, 5000, 7}}, {{100100, 6000, -3}}, {{100300, 6500, 9}}});
    Trigger(Open(), "Start");
    EXPECT_EQ(StartAndStopLook(Open()), std::tuple(true, false, true));

    // The first poll is only the counter's first reading.
    EXPECT_EQ(WaitForRows(2), (Values{{-3, 8000}, {9, 2000}}));
    Screenshot(console.Window(), "device-chart");
    Trigger(Open(), "Stop");
    EXPECT_EQ(StartAndStopLook(Open()), std::tuple(false, false, false));

    Prompted().ChooseNext({ScratchPath("chart.txt")});
    Trigger(Open(), "Export Chart Data...");
    const QByteArrayList lines = ReadFile(ScratchPath("chart.txt")).trimmed().split('\n');
    // One heading line and the two rows.
    ASSERT_EQ(lines.size(), 3);
    EXPECT_TRUE(lines[1].startsWith("-3.000,8000.000,") && lines[2].startsWith("9.000,2000.000,"));

    const QString folder = GetTrendingDir() + "/__A/Lab~~/__C/Traffic~~";
    CSnmpLogFile log;
    ASSERT_TRUE(log.LoadRawPolls(folder + "/2026-03-07.CHT"));
    const auto time = double(noon.toSecsSinceEpoch());
    // The polls lie in one flat list: load, rate and time for each row, so two rows give six
    // numbers.
    EXPECT_EQ(log.Polls(), (QList<double>{-3, 8000, time, 9, 2000, time}));

    // Named as the chart, not by its place in the device type.
    EXPECT_EQ(chart.Data().Title(), "Traffic");
    ASSERT_EQ(log.LoadLogSettingInfo(CSnmpLogFile::SettingsPath(folder)), CSnmpLogFile::FileInfo::Valid);
    EXPECT_EQ(log.m_ChartProps.m_strTitle, "Traffic");
    EXPECT_EQ(CChartProperties::LoadChartProperties(folder + "/~RqPr~.dat")->m_strTitle, "Traffic");

    Trigger(Open(), "Clear");
    EXPECT_EQ(chart.RowCount(), 0);
}

TEST_F(RunningChart, OneCrossingGivesOneAlarmAndOneMail)
{
    MailServer server;
    server.Account().Save();
    // Makes the running console take up the mail account that was just saved.
    console.ApplySettings();
    device.m_emailAddress = "noc@example.org";
    CChItPr& load = *model->m_Items[0];
    load.m_bRisingAlarm = true;
    load.m_dRisingThreshold = 50;
    load.m_RisingResponse.m_bLogEvent = true;
    load.m_RisingResponse.m_bSendEmail = true;
    load.m_RisingResponse.m_strEmailText = "Look at the load.";
    // The load goes from 50, which equals the threshold and raises nothing, to 80, which crosses
    // it, and on to 90, which stays above it and must not raise a second alarm.
    Play({{{100000, 0, 50}}, {{100100, 0, 80}}, {{100200, 0, 90}}});

    WaitForRows(2);
    EXPECT_EQ(console.Events().filter("Triggered alarm"),
              QStringList{"Triggered alarm in chart \"Traffic\": Load=80.0"});
    // The device window's own event log shows it as well.
    const QList<QStringList> logged = Rows(Open().GetEventLog().GetListCtrl());
    // Only the end of the cell is compared, since other text stands before the bracket.
    EXPECT_EQ(std::ranges::count_if(logged,
                                    [](const QStringList& row) {
                                        return row[0].endsWith("] Triggered alarm in chart \"Traffic\": Load=80.0");
                                    }),
              1);
    ASSERT_TRUE(WaitUntil([&] { return !server.Messages().isEmpty(); }));
    ASSERT_EQ(server.Messages().size(), 1);
    const QString mail = server.Messages().front();
    EXPECT_TRUE(mail.contains("Alarm from Lab (127.0.0.1):  Load = 80.0")) << mail.toStdString();
    EXPECT_TRUE(mail.contains("Look at the load."));
}

TEST_F(RunningChart, ASilentDeviceIsReportedOnceAndItsReturnStartsAfresh)
{
    Settings::SnmpTimeout.Set(1);
    // Two polls stay unanswered, yet only one timeout may be reported. Afterwards 800 octets in
    // one second give 6400; a rate taken across the silence would be 895000 octets in five
    // seconds, or 1432000.
    Play({{{100000, 5000, 1}}, {}, {}, {{100500, 900000, 2}}, {{100600, 900800, 3}}});
    const CSnmpChart& chart = Pane().Chart();

    ASSERT_TRUE(WaitUntil([&] { return chart.StatusText() == "(timed out, not logging)"; }));
    EXPECT_EQ(chart.StatusColor(), Qt::red);
    // Neither the counter's first reading nor its first after the silence is a rate.
    EXPECT_EQ(WaitForRows(1), (Values{{3, 6400}}));
    EXPECT_EQ(chart.StatusText(), "(not logging)");
    EXPECT_EQ(console.Events().filter("Chart request"),
              (QStringList{"Chart request \"Traffic\" timed out.", "Chart request \"Traffic\" recovered."}));
}

TEST_F(RunningChart, AnAddressThatCannotBeUsedIsShownInThePaneAndToldOnce)
{
    const struct {
        const char *device, *address, *status, *event;
    } cases[] = {
        {"Lab", "127.0.0.999", "(Invalid IP address 127.0.0.999, not logging)", "Invalid IP address 127.0.0.999"},
        // Malformed, so that no name server is asked.
        {"Far", "no..name", "(IP address for \"no..name\" not found, not logging)",
         "IP address for \"no..name\" not found."},
    };
    Play(BusyReadings(10));
    for (const auto& [name, address, status, event] : cases) {
        SCOPED_TRACE(address);
        // The first case uses the fixture's device, the second adds one of its own. The address is
        // set before Pane() opens the window.
        CAgentNode& other = name == device.m_name ? device : console.AddDevice(name, "Rig");
        other.m_address = address;
        const CSnmpChart& chart = Pane(name).Chart();

        ASSERT_TRUE(WaitUntil([&] { return chart.StatusText() == status; }));
        EXPECT_EQ(chart.StatusColor(), Qt::red);
        EXPECT_EQ(chart.RowCount(), 0);
        EXPECT_EQ(console.Events().filter(address), QStringList{event});
    }
    // A bad address must not be reported as a silent device as well.
    EXPECT_TRUE(console.Events().filter("timed out").isEmpty());
}

TEST_F(RunningChart, ARestartedDeviceIsReportedOnceAndGivesNoSpike)
{
    // The uptime falls from 100000 to 50, so the counter's drop from 5000 to 10 is a restart and
    // not an overflow. The second reading becomes a new first one; then 10 octets a second give
    // 80.
    Play({{{100000, 5000, 1}}, {{50, 10, 2}}, {{150, 20, 3}}, {{250, 30, 4}}});

    EXPECT_EQ(WaitForRows(2), (Values{{3, 80}, {4, 80}}));
    EXPECT_EQ(CountEvents("the device has restarted"), 1);
}

TEST_F(RunningChart, BrokenItemsChartZeroAndAreReportedOnce)
{
    // Postfix for 1 / octets[i], where the counter enters as its rate per second. Between the
    // first two polls it stands still, so the division fails and 0 is charted; then 4 octets in a
    // second give 0.25.
    AddExpression("Inverse", "1 octets[i] / ");
    AddItem("Inverse", ChartItemKind::Expression, "Inverse").m_IndexValues = {"i=2"};
    AddItem("Gone", ChartItemKind::Expression, "Gone");
    // Names the same missing expression as the item before, so that two items and several polls
    // still lead to one event.
    AddItem("Gone too", ChartItemKind::Expression, "Gone");
    Play({{{100000, 8, 1}}, {{100100, 8, 2}}, {{100200, 12, 3}}});

    EXPECT_EQ(WaitForRows(2), (Values{{2, 0, 0, 0, 0}, {3, 32, 0.25, 0, 0}}));
    EXPECT_EQ(CountEvents("Undefined expression \"Gone\" in request \"Traffic\"."), 1);
    EXPECT_EQ(CountEvents("Error while evaluating chart \"Traffic\", item \"Inverse\": \"divide by zero\""), 1);
}

TEST_F(RunningChart, AnErrorReplyIsReportedOnceAndPollingGoesOn)
{
    // The first two replies are turned into errors. Index 1 points at the first object asked,
    // which the event must name.
    agent.Intercept([refusals = 2](SNMP_PACKET& reply) mutable {
        if (refusals-- > 0) {
            reply.errorStatus = SnmpError::GenErr;
            reply.errorIndex = 1;
        }
        return true;
    });

    WaitForRows(1);
    EXPECT_EQ(CountEvents("at index 1 (1.3.9.1.0, load)"), 1);
}

TEST_F(RunningChart, AReplyForAnotherObjectIsReportedOnceAndNotCharted)
{
    agent.Intercept([answers = 0](SNMP_PACKET& reply) mutable {
        SnmpVarBind& load = reply.bindings.front();
        // The wrong replies carry 99 and the right one 5, so the first charted load shows whether
        // a value under a foreign name was taken.
        load.value = AsnAny::Integer(answers < 2 ? 99 : 5);
        if (answers++ < 2)
            load.name = Oid("1.3.9.9.0");
        return true;
    });

    EXPECT_EQ(WaitForRows(1).front().front(), 5);
    EXPECT_EQ(CountEvents("The reply names 1.3.9.9.0 where 1.3.9.1.0 was asked."), 1);
}

TEST_F(RunningChart, ManyObjectsAreReadInSeveralPacketsThatShrinkWhenTooBig)
{
    // The fixture's own items and request are removed, so that the row holds just the 70 numbers
    // in their order.
    model->m_Items.clear();
    charts.m_children.clear();
    CMibNodeArray objects;
    QList<double> expected;
    for (int number = 1; number <= 70; ++number) {
        objects.push_back(ScalarObject(QString("object%1").arg(number), QString("1.3.8.%1").arg(number)));
        AddItem(objects.back().m_label, ChartItemKind::MibObject, objects.back().m_label).m_nColor = number % 15;
        agent.Set(objects.back().GetFullOid(), AsnAny::Integer(number));
        expected << number;
    }
    AddRequest(charts, ItemKind::Chart, "Traffic", objects, model);
    // With at most 31 objects in a packet, 70 objects need at least three packets, and their
    // values must still end up under the right items.
    agent.SetMaxBindings(31);

    // value(0) gives an empty list if no row arrived, so the comparison fails instead of reading
    // past the end.
    EXPECT_EQ(WaitForRows(1).value(0), expected);
}

TEST_F(RunningChart, NothingIsAskedOutsideThePollingSchedule)
{
    Clock::Freeze(QDateTime({2026, 3, 7}, {7, 59}));
    // The schedule begins at minute 480 of the day, 8:00, one minute after the frozen time.
    device.m_loggingSchedule = {.begin = 8 * 60, .flags = 0};
    Play(BusyReadings(4));
    AddRequest(lists, ItemKind::List, "Load", {ScalarObject("load", "1.3.9.1")});
    EXPECT_TRUE(Pane().IsRunning());
    Result(RunRequest("Lists/Load"));
    // The list request is sent in spite of the schedule and accounts for this one request; the
    // chart, though running, has sent none.
    EXPECT_EQ(agent.RequestCount(), 1);

    Clock::Advance(std::chrono::minutes(1));
    EXPECT_EQ(WaitForRows(1), (Values{{9, 8000}})) << "the first reading after the gap is no rate";
}

TEST_F(RunningChart, ARateWaitsForItsSecondReadingSoAStartRaisesNoFalseAlarm)
{
    // A busy interface under a falling threshold far below its traffic, and a load above its rising threshold.
    CChItPr& load = *model->m_Items[0];
    load.m_bRisingAlarm = true;
    load.m_dRisingThreshold = 5;
    load.m_RisingResponse.m_bLogEvent = true;
    CChItPr& bits = *model->m_Items[1];
    bits.m_bFallingAlarm = true;
    // The traffic is 8000, so an alarm could only come from a missing first rate being treated as
    // 0.
    bits.m_dFallingThreshold = 1;
    bits.m_FallingResponse.m_bLogEvent = true;
    Play(BusyReadings(8));

    EXPECT_EQ(WaitForRows(1), (Values{{9, 8000}}));
    EXPECT_EQ(CountEvents("Bits="), 0);
    EXPECT_EQ(CountEvents("Load=9.0"), 1) << "an absolute value is checked on the first reading";

    // Saving the device type starts its charts afresh.
    ASSERT_TRUE(LoadTypeInEditor());
    NewRequest("Rig/Lists", "New List Request", "Later");
    Prompted().AnswerNext(QMessageBox::Yes);
    SaveDeviceType("Rig");
    // The load has stayed at 9 all along; it is reported a second time because the restarted chart
    // checks it as a first value.
    ASSERT_TRUE(WaitUntil([&] { return CountEvents("Load=9.0") == 2; }));
    EXPECT_EQ(WaitForRows(1), (Values{{9, 8000}}));
    EXPECT_EQ(CountEvents("Bits="), 0);
}

} // namespace
