/*
 * Checks counter arithmetic across a wrap, and when the thresholds of a chart item set off an
 * alarm. Check feeds values to one item in turn and returns a digit for each, counted by beeps,
 * since both responses play a sound. The item remembers earlier values and alarms between calls,
 * so the order of the values matters.
 */
#include "model/charts/Counters.h"
#include "support/TestEnvironment.h"

#include <platform/app/Settings.h>
#include <zusnmp/AgentNode.h>
#include <zusnmp/ChItPr.h>

#include <gtest/gtest.h>

namespace {

class Alarms : public testing::Test {
protected:
    Alarms()
    {
        item.m_dFallingThreshold = item.m_dRisingThreshold = 10;
        item.m_FallingResponse.m_bPlaySound = item.m_RisingResponse.m_bPlaySound = true;
    }

    /// For each value, the number of alarms that acted.
    QString Check(const QList<double>& values)
    {
        QString alarms;
        for (const double value : values) {
            item.CheckAlarms(nullptr, value, agent, "Traffic", 1);
            // Sets the count back to zero, so that each digit stands for its own value alone.
            alarms += QString::number(std::exchange(Prompted().beeps, 0));
        }
        return alarms;
    }

    CAgentNode agent{"Router", "127.0.0.1"};
    CChItPr item;
};

} // namespace

TEST(Counters, AllowForOneWrap)
{
    // The earlier reading is 16 short of 2^32 here and 16 short of 2^16 in the next line; both
    // give 16 + 5 = 21.
    EXPECT_EQ(GetCounterDelta(5, 0xFFFFFFF0), 21);
    EXPECT_EQ(GetCounterDelta(5, 0xFFF0), 21);
    EXPECT_EQ(GetCounterDelta(5, 0xFFFF), 0);
    EXPECT_EQ(GetCounterDelta(0x100000000, 0x100000005), -5);
    EXPECT_EQ(GetCounterRate(1000, 0, 5), 10000);
    EXPECT_EQ(GetCounterRate(5, 0xFFFFFFF0, 100), 22);
    EXPECT_EQ(GetCounterRate(0, 0xFFFFFFFF, 100), 1);
}

TEST_F(Alarms, FireOncePerCrossing)
{
    item.m_bFallingAlarm = true;
    // The threshold is 10. The 8 stays silent because 9 was already below; a 10 is not below, so
    // it rearms the alarm and the last 9 fires again.
    EXPECT_EQ(Check({12, 9, 8, 11, 9, 10, 9}), "0100101");

    item.ResetAlarmCounters();
    item.m_bFallingAlarm = false;
    item.m_bRisingAlarm = true;
    EXPECT_EQ(Check({15, 16, 10, 11, 3}), "10010");
}

TEST_F(Alarms, StopAtTheLimitEvenOneAbove255)
{
    Settings::AlarmLimit.Set(300);
    item.m_bRisingAlarm = true;
    // The 0 rearms the alarm for the next 11. The 301st crossing must be silent.
    for (int crossing = 0; crossing < 300; ++crossing)
        ASSERT_EQ(Check({11, 0}), "10");
    EXPECT_EQ(Check({11}), "0");

    item.ResetAlarmCounters();
    EXPECT_EQ(Check({11}), "1");
}

TEST_F(Alarms, CountButDoNothingOutsideTheSchedule)
{
    agent.m_alarmSchedule.mode = AlarmSchedule::Mode::Never;
    item.m_bRisingAlarm = true;
    EXPECT_EQ(Check({11, 0, 11}), "000");
    EXPECT_EQ(item.m_nRisingCount, 2U);
}

TEST_F(Alarms, RunTheResponseOfTheirDirectionWithoutAShell)
{
    Settings::PagerCommand.Set("pager --urgent");
    item.m_bRisingAlarm = item.m_bFallingAlarm = true;
    item.m_RisingResponse.m_bRunCommand = true;
    // Quotes join words into one argument; the semicolon and $HOME are passed on as plain text.
    item.m_RisingResponse.m_strCommandLine = "notify \"too high\" ; $HOME";
    item.m_FallingResponse.m_bPage = true;
    item.m_FallingResponse.m_strPagerText = "too low";
    Check({11, 9});
    EXPECT_EQ(Prompted().launches,
              (QList<QStringList>{{"notify", "too high", ";", "$HOME"}, {"pager", "--urgent", "too low"}}));
}

TEST_F(Alarms, AThresholdThatIsEditedChecksTheNextValueAsAFirstOne)
{
    item.m_bFallingAlarm = item.m_bRisingAlarm = true;
    EXPECT_EQ(Check({9}), "1");

    ChartItemSettings edited = item;
    edited.m_dRisingThreshold = 5;
    item.TakeSettings(edited);
    // With the threshold at 5, the first 9 counts as a new rise. The falling alarm, still at 10,
    // has already fired for 9.
    EXPECT_EQ(Check({9, 9}), "10") << "only the rising threshold starts afresh";

    item.TakeSettings(edited);
    EXPECT_EQ(Check({9}), "0");
    edited.m_bFallingAlarm = false;
    item.TakeSettings(edited);
    edited.m_bFallingAlarm = true;
    item.TakeSettings(edited);
    EXPECT_EQ(Check({9}), "1") << "turned on again";
}
