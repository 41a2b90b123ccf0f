#include "support/ScriptedDevice.h"

#include <platform/mibmodel/TrapNode.h>
#include <zusnmp/EventLogView.h>
#include <zusnmp/TrapEntry.h>

namespace {

struct ReceivedTraps : ScriptedDeviceTest {
    ReceivedTraps()
    {
        auto definition = std::make_shared<CTrapNode>();
        definition->m_name = "fanFailed";
        definition->m_description = "A fan has stopped.";
        definition->m_enterpriseOid = "1.3.9";
        definition->m_specific = 5;
        definition->m_alarmResponse.m_bRunCommand = true;
        definition->m_alarmResponse.m_strCommandLine = "notify fan";
        AddRequest(traps, ItemKind::Trap, "5 - fanFailed", {}, definition);
    }

    static SNMP_PACKET Trap(quint32 specific, quint32 sender = 0x7F000001)
    {
        return {.pduType = PduType::TrapV1,
                .peer = {sender, 50000},
                .trap = {.enterprise = {1, 3, 9}, .generic = SnmpV1Trap::EnterpriseSpecific, .specific = specific}};
    }

    CEventLogView receiver{CEventLogView::Scope::Console};
};

TEST_F(ReceivedTraps, ReachTheWindowsOfTheirSenderUnderTheirNames)
{
    console.AddDevice("Elsewhere", "Rig").m_address = "127.0.0.2";
    Open();
    Open("Elsewhere");
    receiver.ShowTrapResults(Trap(5));
    receiver.ShowTrapResults(Trap(6));
    receiver.ShowTrapResults(Trap(5, 0x7F000003));

    EXPECT_EQ(console.Events().filter("received from"),
              (QStringList{"Trap 1.3.9.5 name=fanFailed received from \"Lab\" (127.0.0.1)",
                           "Trap 1.3.9.6 name=<no description> received from \"Lab\" (127.0.0.1)"}));
    EXPECT_EQ(CountEvents("Trap 1.3.9.5 name=<no description> from \"\" (127.0.0.3)"), 1);
    EXPECT_EQ(Prompted().launches, (QList<QStringList>{{"notify", "fan"}}));
}

TEST_F(ReceivedTraps, RunTheirActionsUpToTheLimitUntilTheCountersAreReset)
{
    Settings::TrapLimit.Set(2);
    CAgentFrame& frame = Open();
    for (int count = 0; count < 3; ++count)
        receiver.ShowTrapResults(Trap(5));
    EXPECT_EQ(Prompted().launches.size(), 2);
    EXPECT_EQ(CountEvents("received from"), 3);

    Trigger(frame, "Reset Alarm Counters");
    receiver.ShowTrapResults(Trap(5));
    EXPECT_EQ(Prompted().launches.size(), 3);
}

TEST_F(ReceivedTraps, AreCompletedAndLoggedByADevicesEventLog)
{
    CEventLogView& log = Open().GetEventLog();
    CTrapEntry trap = CTrapEntry::FromPacket(Trap(5));

    EXPECT_TRUE(log.AddTrapMessage(trap, "127.0.0.1"));
    EXPECT_EQ(trap.m_strDescription, "A fan has stopped.");
    DeliverEvents();
    EXPECT_TRUE(Rows(log.GetListCtrl()).last()[0].startsWith("Trap 1.3.9.5 name=fanFailed from 127.0.0.1 at "));
    EXPECT_FALSE(receiver.AddTrapMessage(trap, "127.0.0.1"));

    receiver.ShowTrapResults(Trap(6));
    DeliverEvents();
    ASSERT_EQ(log.GetListCtrl().topLevelItemCount(), 2);
    const CTrapEntry* received = CEventLogView::GetTrapEntry(*log.GetListCtrl().topLevelItem(1));
    ASSERT_TRUE(received);
    EXPECT_EQ(received->m_strTrapOid, "1.3.9.6");
}

} // namespace
