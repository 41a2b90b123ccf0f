#include "tools/walk/WalkTreeJobs.h"
#include "support/Waiting.h"

#include <zusnmp/MibTree.h>

#include <gtest/gtest.h>

namespace {

class WalkTreeJobsTest : public testing::Test {
protected:
    static WalkTarget Target(const QString& device)
    {
        WalkTarget target;
        target.deviceText = device;
        target.initialOid = *CSnmp::StringToOid("1.3.6.1");
        return target;
    }

    static WalkRows Rows()
    {
        WalkRows rows;
        rows.Append({*CSnmp::StringToOid("1.3.6.1.2.1.1.5.0"), AsnAny::OctetString("lab")});
        return rows;
    }

    QWidget window;
    CMibTree& tree = *new CMibTree(&window);
    QStringList statuses;
    std::optional<WalkTreeJobs> jobs{std::in_place, window, tree,
                                     [this](const QString& text, WalkStatusImage) { statuses << text; }};
};

} // namespace

TEST_F(WalkTreeJobsTest, ABuildStartedAgainShowsOnlyTheLastTree)
{
    jobs->StartBuilding(Target("first"), Rows());
    // This waits for the first build, whose tree is then on its way.
    jobs->StartBuilding(Target("second"), Rows());
    EXPECT_TRUE(WaitUntil([&] { return !jobs->IsRunning(); }));
    DeliverEvents();
    ASSERT_EQ(tree.topLevelItemCount(), 1);
    EXPECT_EQ(tree.topLevelItem(0)->text(0), "Walk results for second");
    EXPECT_EQ(tree.currentItem(), tree.topLevelItem(0));
    EXPECT_EQ(statuses, (QStringList{"Loading MIB tree...", "Loading MIB tree...", "Finished!"}));
}

TEST_F(WalkTreeJobsTest, ClosingTheWindowDuringABuildShowsNothing)
{
    jobs->StartBuilding(Target("first"), Rows());
    jobs.reset();
    DeliverEvents();
    EXPECT_EQ(tree.topLevelItemCount(), 0);
    EXPECT_EQ(statuses, QStringList{"Loading MIB tree..."});
}
