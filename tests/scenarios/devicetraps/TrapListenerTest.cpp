#include "console/EventList.h"
#include "core/Paths.h"
#include "mibcompiler/MibCompiler.h"
#include "support/MailServer.h"
#include "support/ScriptedDevice.h"
#include "support/SnmpPeers.h"

#include <platform/snmp/TrapReceiver.h>
#include <platform/system/Clock.h>
#include <platform/widgets/ReportList.h>
#include <zusnmp/EventLogView.h>
#include <zusnmp/Preload.h>

#include <QDockWidget>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QUdpSocket>

#include <gmock/gmock.h>

using testing::ElementsAre;

namespace {

constexpr auto FanMib = R"(FAN-MIB DEFINITIONS ::= BEGIN
IMPORTS enterprises FROM RFC1155-SMI  sysName FROM RFC1213-MIB  TRAP-TYPE FROM RFC-1215;
agentMaker OBJECT IDENTIFIER ::= { enterprises 8072 }
fanFailed TRAP-TYPE ENTERPRISE agentMaker VARIABLES { sysName }
    DESCRIPTION "A fan has stopped." REFERENCE "Service manual" ::= 5
END
)";

struct TrapListener : ScriptedDeviceTest {
    void SetUp() override
    {
        ASSERT_TRUE(WaitUntil([] { return !IsPreLoadingMicFiles(); }));
    }

    static quint16 Port() { return static_cast<quint16>(Settings::TrapPort.Get()); }

    static void Send(const QString& version, const QString& arguments)
    {
        RunSnmpTool("snmptrap", QStringList{"-v", version, "-c", "public", QString("127.0.0.1:%1").arg(Port())} +
                                    arguments.split(' '));
    }

    /// Adds the trap to the device type, and gives its actions.
    CAlarmResponse& DefineFanFailed()
    {
        auto definition = std::make_shared<CTrapNode>();
        definition->m_enterpriseOid = "1.3.6.1.4.1.8072";
        definition->m_specific = 5;
        AddRequest(traps, ItemKind::Trap, "5 - fanFailed", {}, definition);
        return definition->m_alarmResponse;
    }

    static void SendFanFailed() { Send("1", ".1.3.6.1.4.1.8072 127.0.0.1 6 5 0 .1.3.6.1.2.1.1.5.0 s core-1"); }

    static QStringList Fields(const QWidget& dialog)
    {
        QStringList texts;
        for (const char* name : {"name", "type", "enterprise", "reference"})
            texts << Find<QLineEdit>(dialog, name).text();
        return texts << Find<QPlainTextEdit>(dialog).toPlainText();
    }
};

TEST_F(TrapListener, ShowsTrapsOfBothVersionsOnceUnderTheirNames)
{
    console.AddDevice("Router");
    console.OpenDevice("Router");
    QUdpSocket().writeDatagram("\x30\x7F not a trap", QHostAddress::LocalHost, Port());
    Send("1", ".1.3.6.1.4.1.9 127.0.0.1 2 0 0");
    Send("2c", "0 .1.3.6.1.6.3.1.1.5.4 .1.3.6.1.2.1.2.2.1.1.3 i 3");

    ASSERT_TRUE(console.WaitForEvent("linkUp"));
    EXPECT_THAT(console.Events().filter("Trap"),
                ElementsAre(R"(Trap 1.3.6.1.2.1.11.2(Cisco Systems) name=linkDown received from "Router" (127.0.0.1))",
                            R"(Trap 1.3.6.1.6.3.1.1.5.4 name=linkUp received from "Router" (127.0.0.1))"));

    OnNextDialog([](QWidget& dialog) { EXPECT_EQ(Fields(dialog).first(), "linkUp"); });
    DoubleClickLastRow(console.Window().Events());
}

TEST_F(TrapListener, LogsTrapsInTheSnmpLogUnderTheirDevicesNameAndListsTheBindingsOfVersionTwo)
{
    Send("1", ".1.3.6.1.4.1.9 127.0.0.1 2 0 0");
    Send("2c", "0 .1.3.6.1.6.3.1.1.5.4 .1.3.6.1.2.1.2.2.1.1.3 i 3");
    const QTreeWidget& log = console.Window().SnmpLog().GetListCtrl();
    ASSERT_TRUE(WaitUntil([&] { return log.topLevelItemCount() >= 7; }));

    QList<QStringList> rows = Rows(log).sliced(log.topLevelItemCount() - 6);
    for (const int line : {0, 1})
        rows[line][0] = rows[line][0].section("] ", 1);
    EXPECT_THAT(rows[0],
                testing::Contains(R"(Trap 1.3.6.1.2.1.11.2(Cisco Systems) name=linkDown from "Lab" (127.0.0.1))"));
    EXPECT_THAT(rows.sliced(1),
                ElementsAre(testing::Contains(R"(Trap 1.3.6.1.6.3.1.1.5.4 name=linkUp from "Lab" (127.0.0.1))"),
                            ElementsAre("V2-Trap", "", "", "", ""),
                            ElementsAre("1.3.6.1.2.1.1.3.0", "", "TimeTicks", "", "0"),
                            ElementsAre("1.3.6.1.6.3.1.1.4.1.0", "", "OID", "", "1.3.6.1.6.3.1.1.5.4"),
                            ElementsAre("1.3.6.1.2.1.2.2.1.1.3", "", "Integer", "", "3")));
}

TEST_F(TrapListener, RunsTheActionsOfTheDeviceType)
{
    CAlarmResponse& response = DefineFanFailed();
    response.m_bRunCommand = true;
    response.m_strCommandLine = "notify";
    Open();

    SendFanFailed();
    Send("2c", "0 .1.3.6.1.4.1.8072.5");
    EXPECT_TRUE(WaitUntil([] { return Prompted().launches.size() == 2; }));
}

TEST_F(TrapListener, NamesATrapFromTheMibsThatAreConfiguredInItsDialog)
{
    CompileObserver unattended;
    const std::atomic<bool> cancel = false;
    WriteFile(ScratchPath("fan.mib"), FanMib);
    CMibCompiler(CompilerSettings::Load(), unattended, cancel)
        .CompileToFile({ScratchPath("fan.mib")}, CombinePath(GetCompiledDir(), "Fan.mic"));
    SendFanFailed();
    ASSERT_TRUE(console.WaitForEvent("name=<no description>"));

    OnNextDialog([this](QWidget& dialog) {
        auto& bindings = Find<QTreeWidget>(dialog);
        EXPECT_THAT(Fields(dialog), ElementsAre("", "5", "1.3.6.1.4.1.8072(Net-SNMP)", "", "<no description>"));
        EXPECT_THAT(Rows(bindings), ElementsAre(QStringList{"1.3.6.1.2.1.1.5.0", "<n/a>", "core-1"}));

        console.Window().Events().Model().Clear();
        OnNextDialog([](QWidget& choice) {
            Find<QListWidget>(choice).findItems("Fan", Qt::MatchStartsWith).at(0)->setCheckState(Qt::Checked);
            Click(choice, "OK");
        });
        Click(dialog, "Configure MIBs...");
        EXPECT_THAT(Fields(dialog), ElementsAre("fanFailed", "5", testing::_, "Service manual", "A fan has stopped."));
        EXPECT_THAT(Rows(bindings), ElementsAre(QStringList{"1.3.6.1.2.1.1.5.0", "sysName", "core-1"}));
        Screenshot(dialog, "trap-dialog");
        bindings.setColumnWidth(1, 99);
        Click(dialog, "Close");
    });
    DoubleClickLastRow(console.Window().Events());

    SendFanFailed();
    ASSERT_TRUE(console.WaitForEvent("name=fanFailed from"));
    Open();
    Send("2c", "0 .1.3.6.1.4.1.8072.5");
    ASSERT_TRUE(console.WaitForEvent("name=fanFailed received from"));

    Find<QDockWidget>(console.Window(), "snmpLogPane").raise();
    OnNextDialog([](QWidget& dialog) {
        EXPECT_EQ(Rows(Find<QTreeWidget>(dialog)).value(1).value(1), "snmpTrapOID");
        EXPECT_EQ(Find<QTreeWidget>(dialog).columnWidth(1), 99);
    });
    DoubleClickLastRow(console.Window().SnmpLog().GetListCtrl(), "name=fanFailed");
}

TEST_F(TrapListener, ShowsBindingsByTheSyntaxOfTheirObjectsInTheLogsTheDialogAndTheAlarmMail)
{
    MailServer server;
    server.Account().Save();
    console.ApplySettings();
    device.m_emailAddress = "noc@example.org";
    CAlarmResponse& response = DefineFanFailed();
    response.m_bSendEmail = true;
    response.m_strEmailText = "Fan failed";
    Open();

    // A hardware address whose bytes happen to be printable, and a text with a final line break.
    RunSnmpTool("snmptrap",
                {"-v", "2c", "-c", "public", QString("127.0.0.1:%1").arg(Port()), "0", ".1.3.6.1.4.1.8072.5",
                 ".1.3.6.1.2.1.2.2.1.6.3", "x", "414243444546", ".1.3.6.1.2.1.1.1.0", "x", "4C616220726F757465720A"});
    const QStringList values{"0x41 42 43 44 45 46", "Lab router\\n"};
    const QTreeWidget& log = console.Window().SnmpLog().GetListCtrl();
    ASSERT_TRUE(WaitUntil([&] { return !log.findItems("1.3.6.1.2.1.1.1.0", Qt::MatchExactly).isEmpty(); }));
    const QList<QStringList> rows = Rows(log);
    QStringList logged;
    for (const QStringList& row : rows.sliced(rows.size() - 2))
        logged << row.last();
    EXPECT_EQ(logged, values);

    ASSERT_TRUE(WaitUntil([&] { return !server.Messages().isEmpty(); }));
    EXPECT_TRUE(server.Messages().front().contains(
        R"(1.3.6.1.2.1.2.2.1.6.3=0x41 42 43 44 45 46\r\n1.3.6.1.2.1.1.1.0=Lab router\\n\r\n)"))
        << server.Messages().front().toStdString();

    OnNextDialog([&](QWidget& dialog) {
        QStringList shown;
        for (const QStringList& row : Rows(Find<QTreeWidget>(dialog)).sliced(2))
            shown << row.last();
        EXPECT_EQ(shown, values);
        Screenshot(dialog, "trap-syntax");
        Click(dialog, "Close");
    });
    ASSERT_TRUE(console.WaitForEvent("Trap 1.3.6.1.4.1.8072.5"));
    DoubleClickLastRow(console.Window().Events());
}

TEST_F(TrapListener, SaysInTheSnmpLogAtMostOnceAMinuteForEachSenderThatItDoesNotReadSnmpv3Traps)
{
    Clock::Freeze(QDateTime::currentDateTime());
    const QTreeWidget& log = console.Window().SnmpLog().GetListCtrl();
    const auto sendV3 = [](const QString& from) {
        RunSnmpTool("snmptrap", {"-v", "3", "-u", "ann", "-l", "noAuthNoPriv", "--clientaddr=" + from,
                                 QString("127.0.0.1:%1").arg(Port()), "0", ".1.3.6.1.4.1.8072.5"});
    };
    // What the receiver read before a version 2 trap has been told of by the time that trap is in the log.
    int marks = 0;
    const auto notices = [&] {
        const QString mark = QString("1.3.9.%1").arg(++marks);
        Send("2c", "0 ." + mark);
        EXPECT_TRUE(WaitUntil([&] { return !log.findItems("Trap " + mark, Qt::MatchContains).isEmpty(); }));
        QStringList texts;
        for (const QTreeWidgetItem* row : log.findItems("SNMPv3", Qt::MatchContains))
            texts << row->text(0).section("] ", 1);
        return texts;
    };
    const auto notice = [](const char* sender) {
        return QString("An SNMPv3 trap from %1 was not read: only SNMPv1 and SNMPv2c traps are received.").arg(sender);
    };

    sendV3("127.0.0.1");
    sendV3("127.0.0.2");
    sendV3("127.0.0.1");
    EXPECT_EQ(notices(), QStringList({notice("127.0.0.1"), notice("127.0.0.2")}));
    Clock::Advance(std::chrono::seconds(59));
    sendV3("127.0.0.1");
    EXPECT_EQ(notices().size(), 2);
    Clock::Advance(std::chrono::seconds(1));
    sendV3("127.0.0.1");
    EXPECT_EQ(notices(), QStringList({notice("127.0.0.1"), notice("127.0.0.2"), notice("127.0.0.1")}));
}

TEST_F(TrapListener, ShowsAValueTooLongForItsTypeAsMalformedWithItsBytes)
{
    const AsnAny tooLong = AsnAny::Octets(AsnType::Counter32, "\xFF\xFF\xFF\xFF\xFF");
    agent.Send({.pduType = PduType::TrapV2,
                .version = SnmpProtocolVersion::V2c,
                .community = "public",
                .peer = {Loopback, Port()},
                .bindings = {{Oid("1.3.6.1.2.1.1.3.0"), AsnAny::TimeTicks(0)},
                             {Oid("1.3.6.1.6.3.1.1.4.1.0"), AsnAny::ObjectIdentifier(Oid("1.3.9.1"))},
                             {Oid("1.3.6.1.2.1.2.2.1.10.3"), tooLong}}});
    const QTreeWidget& log = console.Window().SnmpLog().GetListCtrl();
    ASSERT_TRUE(WaitUntil([&] { return !log.findItems("1.3.6.1.2.1.2.2.1.10.3", Qt::MatchExactly).isEmpty(); }));
    EXPECT_THAT(Rows(log).last(),
                ElementsAre("1.3.6.1.2.1.2.2.1.10.3", "", "Counter", "", "Malformed: 0xFF FF FF FF FF"));
}

TEST_F(TrapListener, ReportsAPortThatIsTakenOnceAndGetsItWhenItIsFree)
{
    TrapReceiver rival([](const SNMP_PACKET&) {});
    ASSERT_FALSE(rival.Listen({Loopback, 0}));
    Settings::TrapPort.Set(rival.Port());
    console.ApplySettings();
    console.ApplySettings();
    EXPECT_EQ(CountEvents(QString("port %1 cannot be opened").arg(Port())), 1);
    EXPECT_EQ(CountEvents("end the program that listens"), 1);

    rival.Close();
    console.ApplySettings();
    SendFanFailed();
    EXPECT_TRUE(console.WaitForEvent("Trap 1.3.6.1.4.1.8072.5"));
}

TEST_F(TrapListener, SaysOnceThatAFreePortChosenAfterAFailureAtTheStartIsOpen)
{
    TrapReceiver rival([](const SNMP_PACKET&) {});
    ASSERT_FALSE(rival.Listen({Loopback, 0}));
    Settings::TrapPort.Set(rival.Port());
    console.Restart();
    ASSERT_EQ(CountEvents("cannot be opened"), 1);
    EXPECT_EQ(CountEvents("Traps are received"), 0);

    const quint16 free = RunningConsole::FreePort();
    OnNextDialog([&](QWidget& sheet) {
        Type(sheet, "trapPort", QString::number(free));
        Click(sheet, "OK");
    });
    Trigger(console.Window(), "Tarvenor General Options...");
    console.ApplySettings();
    EXPECT_EQ(console.Events().filter("Traps are received").join('\n'),
              QString("Traps are received on port %1").arg(free));
    SendFanFailed();
    EXPECT_TRUE(console.WaitForEvent("Trap 1.3.6.1.4.1.8072.5"));
}

TEST_F(TrapListener, KeepsTheEventLoopRunningAndTheLogsBoundedInAStorm)
{
    constexpr quint32 Traps = 10'000;
    constexpr int ValueColumn = 4; // Of the last binding, snmpTrapOID.0.
    Open();
    for (quint32 number = 1; number <= Traps; ++number) {
        CSnmp::m_pSnmpManager->Sendv2TrapPacket({Loopback, Port()}, "public", {}, {1, 3, 9, number}, 0);
    }

    // The kernel may drop any of them, so the end of the storm is marked until a mark arrives.
    const QTreeWidget& log = console.Window().SnmpLog().GetListCtrl();
    QSet<QString> seenBetweenSlices;
    ASSERT_TRUE(WaitUntil([&] {
        CSnmp::m_pSnmpManager->Sendv2TrapPacket({Loopback, Port()}, "public", {}, {1, 3, 8}, 0);
        if (const QTreeWidgetItem* last = log.topLevelItem(log.topLevelItemCount() - 1))
            seenBetweenSlices << last->text(ValueColumn);
        return !log.findItems("Trap 1.3.8", Qt::MatchContains).isEmpty();
    }));
    EXPECT_GT(seenBetweenSlices.size(), 2);
    EXPECT_LE(log.topLevelItemCount(), 401);
    EXPECT_LE(console.Events().size(), qsizetype(EventModel::MaxEvents));
}

TEST_F(TrapListener, TheRowAndTheViewThatTheUserChoseStayWhileTrapsArriveUntilTheyAreOld)
{
    constexpr int RowsPerTrap = 4; // Its line, "V2-Trap", sysUpTime.0 and snmpTrapOID.0.
    constexpr int FullLog = 401;
    Open();
    int sent = 0;
    ReportList& log = console.Window().SnmpLog().GetListCtrl();
    const auto sendTraps = [&](int count) {
        for (const int last = sent + count; sent < last;)
            CSnmp::m_pSnmpManager->Sendv2TrapPacket({Loopback, Port()}, "public", {}, {1, 3, 9, quint32(++sent)}, 0);
        const QString lastLine = QString("Trap 1.3.9.%1 ").arg(sent);
        ASSERT_TRUE(WaitUntil([&] { return !log.findItems(lastLine, Qt::MatchContains).isEmpty(); }));
        DeliverEvents();
    };
    const auto topRow = [&] { return log.itemAt(QPoint(1, 1)); };
    Find<QDockWidget>(console.Window(), "snmpLogPane").raise();
    sendTraps(FullLog / RowsPerTrap);
    ASSERT_EQ(log.topLevelItemCount(), FullLog);

    QTreeWidgetItem* chosen = log.topLevelItem(FullLog / 2);
    log.setCurrentItem(chosen);
    for (int page = 0; page < 2; ++page)
        log.verticalScrollBar()->triggerAction(QAbstractSlider::SliderPageStepSub);
    QTreeWidgetItem* shown = topRow();
    ASSERT_NE(shown, nullptr);
    ASSERT_LT(log.indexOfTopLevelItem(shown), log.indexOfTopLevelItem(chosen));

    sendTraps(10);
    EXPECT_EQ(log.topLevelItemCount(), FullLog);
    EXPECT_EQ(log.currentItem(), chosen);
    EXPECT_THAT(log.selectedItems(), ElementsAre(chosen));
    EXPECT_EQ(topRow(), shown) << "the rows in view stay in view";

    sendTraps(FullLog / RowsPerTrap);
    EXPECT_EQ(log.currentItem(), nullptr) << "no other row is chosen for the user";
    EXPECT_TRUE(log.selectedItems().isEmpty());
    EXPECT_LT(log.verticalScrollBar()->value(), log.verticalScrollBar()->maximum()) << "nor is the end followed";
}

TEST_F(TrapListener, LosesNoneOfAStormThatTheEventLoopCannotServeMeanwhile)
{
    constexpr quint32 Storm = 30'000; // More than the console once kept waiting.
    constexpr quint32 Burst = 100;    // The system's buffer holds these, however late the console reads.
    Open();
    for (quint32 number = 1; number <= Storm; ++number) {
        CSnmp::m_pSnmpManager->Sendv2TrapPacket({Loopback, Port()}, "public", {}, {1, 3, 9, number}, 0);
        if (number % Burst == 0) {
            ASSERT_TRUE(WaitWithoutEvents([&] { return console.Traps().Count().received == number; }));
        }
    }
    EXPECT_EQ(console.Traps().Count().handed, 0);

    const QTreeWidget& log = console.Window().SnmpLog().GetListCtrl();
    ASSERT_TRUE(WaitUntil([&] { return console.Traps().Count().handed == Storm; }));
    DeliverEvents();
    EXPECT_EQ(console.Traps().Count().dropped, 0);
    EXPECT_THAT(Rows(log).value(log.topLevelItemCount() - 1), testing::Contains("1.3.9.30000"));
    EXPECT_TRUE(log.findItems("dropped", Qt::MatchContains).isEmpty());
}

TEST_F(TrapListener, SaysInTheSnmpLogAndTheEventLogHowManyTrapsAFullQueueDropped)
{
    // Large traps fill the queue by its bytes before its count.
    const SnmpVarBindList large{{Oid("1.3.6.1.2.1.1.1.0"), AsnAny::OctetString(QByteArray(60'000, 'x'))}};
    constexpr quint64 Dropped = 3;
    for (quint64 sent = 1; console.Traps().Count().dropped < Dropped; ++sent) {
        ASSERT_LT(sent, 10'000u);
        CSnmp::m_pSnmpManager->Sendv2TrapPacket({Loopback, Port()}, "public", large, {1, 3, 9}, 0);
        ASSERT_TRUE(WaitWithoutEvents([&] { return console.Traps().Count().received == sent; }));
    }
    const QString notice = QString("%1 traps were dropped: they came faster than they could be handled.").arg(Dropped);
    const QTreeWidget& log = console.Window().SnmpLog().GetListCtrl();
    EXPECT_TRUE(WaitUntil([&] { return !log.findItems("] " + notice, Qt::MatchContains).isEmpty(); }));
    EXPECT_TRUE(console.WaitForEvent(notice)) << "The Event Log outlasts the SNMP Log's lines.";
}

} // namespace
