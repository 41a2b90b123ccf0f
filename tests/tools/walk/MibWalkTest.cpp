#include "tools/walk/MibWalk.h"
#include "support/ScriptedAgent.h"
#include "support/Waiting.h"

#include <platform/app/Settings.h>

#include <gtest/gtest.h>

#include <atomic>
#include <limits>

namespace {

TEST(MibWalk, EndsAWalkWhoseRowsNeverEndAfterItsMostRows)
{
    ScriptedAgent agent;
    agent.Set("1.3.9.1", AsnAny::Integer(1));
    agent.Misbehave(ScriptedAgent::Fault::Endless, std::numeric_limits<int>::max());
    Settings::AgentPort.Set(agent.Port());

    constexpr int MaxRows = 1000;
    std::atomic<bool> ended = false;
    MibWalk walk([&ended] { ended = true; });
    WalkTarget target;
    target.addressText = "127.0.0.1";
    target.address = Loopback;
    target.version = SnmpProtocolVersion::V2c;
    target.community = "public";
    target.initialOid = {1, 3, 9};
    walk.Start(target, 0, MaxRows);
    ASSERT_TRUE(WaitUntil([&ended] { return ended.load(); }));

    const MibWalk::Progress progress = walk.TakeProgress();
    ASSERT_TRUE(progress.end);
    EXPECT_EQ(progress.end->kind, MibWalk::End::Kind::RowLimit);
    ASSERT_EQ(progress.rows.Size(), size_t(MaxRows));
    EXPECT_EQ(progress.rows.Binding(MaxRows - 1), (SnmpVarBind{{1, 3, 9, MaxRows}, AsnAny::Integer(1)}));
    EXPECT_FALSE(walk.IsRunning());
}

} // namespace
