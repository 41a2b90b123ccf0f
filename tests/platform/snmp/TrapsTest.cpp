#include "EngineTest.h"

#include "support/ScriptedAgent.h"

#include <platform/snmp/TrapReceiver.h>
#include <platform/system/Clock.h>

#include <QThread>

namespace {

const QString Enterprise = "1.3.6.1.4.1.32473.2";

struct Traps : EngineTest {
    Traps() { EXPECT_FALSE(receiver.Listen({Loopback, 0})); }

    std::vector<SNMP_PACKET> received;
    TrapReceiver receiver{[this](const SNMP_PACKET& trap) { received.push_back(trap); }};
};

} // namespace

TEST_F(Traps, OursAreDecodedBySnmptrapd)
{
    Snmptrapd trapd;
    const SnmpVarBindList bindings{{Oid(Enterprise + ".1"), AsnAny::OctetString("Hot")},
                                   {Oid(Enterprise + ".2"), AsnAny::IpAddress(0xC0000201)}};
    ASSERT_TRUE(engine.Sendv1TrapPacket(trapd.Endpoint(), "public", bindings, Oid(Enterprise), 6, 3, 100));
    ASSERT_TRUE(engine.Sendv2TrapPacket(trapd.Endpoint(), "public", bindings, Oid(Enterprise + ".9"), 4200));
    ASSERT_TRUE(WaitUntil([&] { return trapd.Output().count("IpAddress: 192.0.2.1") == 2; }))
        << qPrintable(trapd.Output());
    for (const char* part : {"[127.0.0.1] (via", "32473.2 Enterprise Specific Trap (3)", "STRING: \"Hot\"",
                             "Timeticks: (4200)", "OID: .1.3.6.1.4.1.32473.2.9"})
        EXPECT_THAT(trapd.Output().toStdString(), testing::HasSubstr(part));
}

TEST_F(Traps, ThoseOfSnmptrapAreDecodedAndAllElseIsDropped)
{
    const ScriptedAgent sender;
    sender.SendBytes("\x30\x7F\x02\x01", {Loopback, receiver.Port()});
    sender.Send(Request({Loopback, receiver.Port()}, SnmpProtocolVersion::V2c));
    const QString target = "127.0.0.1:" + QString::number(receiver.Port());
    RunSnmpTool("snmptrap", {"-v1", "-cone", target, Enterprise, "192.0.2.7", "6", "5", "99", SysDescr, "i", "-4"});
    RunSnmpTool("snmptrap", {"-v2c", "-ctwo", target, "99", Enterprise + ".5", SysDescr, "x", "00FF"});
    ASSERT_TRUE(WaitUntil([&] { return received.size() >= 2; }));

    EXPECT_EQ(received[0].trap, (SnmpV1Trap{Oid(Enterprise), 0xC0000207, 6, 5, 99}));
    EXPECT_EQ(received[0].bindings, (SnmpVarBindList{{Oid(SysDescr), AsnAny::Integer(-4)}}));
    EXPECT_EQ(received[0].peer.address, Loopback);
    EXPECT_EQ(received[1].community, "two");
    EXPECT_EQ(received[1].bindings.at(1).value.Oid(), Oid(Enterprise + ".5"));
    EXPECT_EQ(received[1].bindings.at(2).value.Bytes().toHex(), "00ff");
}

TEST_F(Traps, APortInUseIsReported)
{
    TrapReceiver second({});
    EXPECT_EQ(second.Listen({Loopback, receiver.Port()}), std::errc::address_in_use);
    EXPECT_EQ(second.Port(), 0);
}

TEST_F(Traps, TheEventLoopRunsDuringAStorm)
{
    constexpr int Count = 100;
    int handled = 0;
    int longestRun = 0;
    int run = 0;
    TrapReceiver slow([&](const SNMP_PACKET&) {
        QThread::msleep(2);
        ++handled;
        longestRun = std::max(longestRun, ++run);
    });
    ASSERT_FALSE(slow.Listen({Loopback, 0}));
    QTimer otherWork;
    otherWork.callOnTimeout([&] { run = 0; });
    otherWork.start();
    for (int i = 0; i < Count; ++i)
        ASSERT_TRUE(engine.Sendv2TrapPacket({Loopback, slow.Port()}, "public", {}, Oid(Enterprise), 0));
    ASSERT_TRUE(WaitUntil([&] { return handled == Count; }));
    EXPECT_LT(longestRun, Count / 2);
}

TEST_F(Traps, AFullQueueKeepsTheFirstAndSaysHowManyItDroppedOnceItIsWorkedOff)
{
    std::vector<quint32> handled;
    std::vector<quint64> reports;
    TrapReceiver bounded([&](const SNMP_PACKET& trap) { handled.push_back(trap.bindings.at(1).value.Oid().back()); },
                         [&](const TrapReceiver::Drops& drops) { reports.push_back(drops.sinceLastTold); }, {},
                         {.traps = 10});
    ASSERT_FALSE(bounded.Listen({Loopback, 0}));
    const auto send = [&](quint32 number) {
        ASSERT_TRUE(engine.Sendv2TrapPacket({Loopback, bounded.Port()}, "public", {},
                                            Oid(Enterprise + "." + QString::number(number)), 0));
    };

    for (quint32 number = 1; number <= 50; ++number)
        send(number);
    ASSERT_TRUE(WaitWithoutEvents([&] { return bounded.Count().received == 50; }));
    EXPECT_EQ(bounded.Count().dropped, 40);
    EXPECT_EQ(bounded.Count().handed, 0);
    ASSERT_TRUE(WaitUntil([&] { return handled.size() == 10; }));
    EXPECT_EQ(handled, (std::vector<quint32>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    EXPECT_EQ(reports, std::vector<quint64>{40});

    send(51);
    ASSERT_TRUE(WaitUntil([&] { return handled.size() == 11; }));
    EXPECT_EQ(reports, std::vector<quint64>{40});
    EXPECT_EQ(bounded.Count().handed, 11);
}

TEST_F(Traps, AStormThatLastsIsToldOfOnceASecondAndEndsWithItsWholeCount)
{
    constexpr int Queue = 10;
    constexpr int Burst = 50;
    const auto sendBurst = [&](const TrapReceiver& to, int already) {
        for (int i = 0; i < Burst; ++i)
            ASSERT_TRUE(engine.Sendv2TrapPacket({Loopback, to.Port()}, "public", {}, Oid(Enterprise), 0));
        ASSERT_TRUE(WaitWithoutEvents([&] { return to.Count().received == quint64(already + Burst); }));
    };
    Clock::Freeze(QDateTime::currentDateTimeUtc());
    std::vector<TrapReceiver::Drops> reports;
    int handled = 0;
    std::unique_ptr<TrapReceiver> bounded;
    // The first trap takes its time: a second passes and a second burst comes, whose traps the queue turns away.
    bounded = std::make_unique<TrapReceiver>(
        [&](const SNMP_PACKET&) {
            if (++handled > 1)
                return;
            sendBurst(*bounded, Burst);
            Clock::Advance(std::chrono::seconds(1));
            QThread::msleep(20); // Longer than a slice.
        },
        [&](const TrapReceiver::Drops& drops) { reports.push_back(drops); }, TrapReceiver::UnreadHandler(),
        TrapQueueBounds{.traps = Queue});
    ASSERT_FALSE(bounded->Listen({Loopback, 0}));

    sendBurst(*bounded, 0);
    ASSERT_TRUE(WaitUntil([&] { return handled == Queue + 1 && !reports.empty() && reports.back().workedOff; }));
    const quint64 dropped = 2 * Burst - (Queue + 1);
    ASSERT_EQ(bounded->Count().dropped, dropped);
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_EQ(reports[0].sinceLastTold, dropped);
    EXPECT_FALSE(reports[0].workedOff);
    EXPECT_EQ(reports[1].sinceLastTold, 0u);
    EXPECT_EQ(reports[1].inAll, dropped);

    ASSERT_TRUE(engine.Sendv2TrapPacket({Loopback, bounded->Port()}, "public", {}, Oid(Enterprise), 0));
    ASSERT_TRUE(WaitUntil([&] { return handled == Queue + 2; }));
    DeliverEvents();
    EXPECT_EQ(reports.size(), 2u) << "A storm that is over is not told of again.";
    Clock::Reset();
}
