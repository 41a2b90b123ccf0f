#include "../runningcharts/RunningChart.h"

#include "support/SnmpPeers.h"

#include <platform/snmp/TrapReceiver.h>
#include <platform/system/Clock.h>
#include <zusnmp/AlarmTrap.h>

#include <gmock/gmock.h>

#include <cmath>

using testing::HasSubstr;

namespace {

struct AlarmTrap : RunningChart {
    static CAlarmResponse TrapTo(quint16 port, int version)
    {
        CAlarmResponse response;
        response.m_bSendTrap = true;
        response.m_strTrapMessage = "Too busy";
        response.m_dwTrapAddress = Loopback;
        response.m_nTrapPort = port;
        response.m_strTrapCommunity = "alarms";
        response.m_nTrapVersion = version;
        return response;
    }
};

TEST_F(AlarmTrap, OfARunningChartIsDecodedBySnmptrapd)
{
    Snmptrapd receiver;
    CChItPr& load = *model->m_Items[0];
    load.m_bRisingAlarm = true;
    load.m_dRisingThreshold = 80.5;
    load.m_RisingResponse = TrapTo(receiver.Port(), 1);
    Play({Reading{100, 0, 95}, Reading{200, 0, 95}});
    Pane();

    const QString base = ".1.3.6.1.4.1.32473.2.1.2.1.";
    ASSERT_TRUE(WaitUntil([&] { return receiver.Output().contains(base + "11.1 = Counter32: 1"); }));
    const std::string output = receiver.Output().toStdString();
    EXPECT_THAT(output, HasSubstr("OID: .1.3.6.1.4.1.32473.2.1.3"));
    for (const QString& binding : QStringList{
             "1.1 = INTEGER: 1", "2.1 = INTEGER: 1", R"(3.1 = STRING: "Too busy")",
             QString("4.1 = INTEGER: %1").arg(device.m_id), "5.1 = IpAddress: 127.0.0.1", R"(6.1 = STRING: "Lab")",
             R"(7.1 = STRING: "Traffic: Load")", "8.1 = Counter64: 95", "9.1 = Counter64: 80", "10.1 = Counter32: "})
        EXPECT_THAT(output, HasSubstr((base + binding).toStdString()));
}

TEST_F(AlarmTrap, InVersionOneHasItsIdentityAndTheWholePartOfAnyValue)
{
    std::vector<SNMP_PACKET> received;
    TrapReceiver receiver([&](const SNMP_PACKET& trap) { received.push_back(trap); });
    ASSERT_FALSE(receiver.Listen({Loopback, 0}));
    Settings::EnterpriseNumber.Set(99);
    Clock::Freeze(QDateTime::fromSecsSinceEpoch(1'800'000'000));

    const struct {
        const char* name;
        double value;
        qint64 whole;
        int above;
    } cases[] = {
        {"at the threshold", 10.5, 10, 0},
        {"above the threshold", 10.6, 10, 1},
        {"a negative value", -3.7, -3, 0},
        {"beyond the greatest whole number", 1e30, INT64_MAX, 1},
        {"beyond the least whole number", -1e30, INT64_MIN, 0},
        {"not a number", NAN, 0, 0},
    };
    for (const auto& [name, value, whole, above] : cases) {
        SCOPED_TRACE(name);
        received.clear();
        AlarmResponse_SendTrap(TrapTo(receiver.Port(), 0), {.alarmIndex = 7, .value = value, .threshold = 10.5});
        ASSERT_TRUE(WaitUntil([&] { return !received.empty(); }));
        ASSERT_EQ(received[0].bindings.size(), 11U);
        EXPECT_EQ(received[0].bindings[1].value, AsnAny::Integer(above)) << value;
        EXPECT_EQ(received[0].bindings[7].value, AsnAny::Counter64(quint64(whole))) << value;
    }

    const SNMP_PACKET& packet = received[0];
    EXPECT_EQ(packet.community, "alarms");
    EXPECT_EQ(packet.trap.enterprise, Oid("1.3.6.1.4.1.99.2.1"));
    EXPECT_EQ(std::pair(packet.trap.generic, packet.trap.specific), std::pair(6U, 3U));
    EXPECT_EQ(packet.bindings[9], (SnmpVarBind{Oid("1.3.6.1.4.1.99.2.1.2.1.10.7"), AsnAny::Counter32(1'800'000'000)}));
}

} // namespace
