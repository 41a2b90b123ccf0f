/*
 * Tests the rules behind the chart wizard: how interface rows are described and chosen, how their
 * items are coloured, and how the last device is remembered. Most tests call plain functions with
 * rows of text in which "---" marks a value that did not arrive. One walks a real table from a
 * scripted agent to measure its memory, and the last looks at the labels of the device page. The
 * tests of the last device work on the registry file, so each leaves it writable.
 */
#include "charts/pages/StockExpressions.h"
#include "charts/wizard/InterfaceItems.h"
#include "charts/wizard/InterfaceRows.h"
#include "charts/wizard/LastWizardDevice.h"
#include "charts/wizard/WzChart0Page.h"
#include "mib/tree/RequestTree.h"
#include "support/HeldBytes.h"
#include "support/ScriptedAgent.h"
#include "support/StockData.h"
#include "support/TableMemory.h"
#include "support/TestEnvironment.h"
#include "support/Waiting.h"
#include "support/Widgets.h"
#include "tools/switchwalk/TableTextWalk.h"

#include <platform/mibmodel/IfTypes.h>
#include <platform/registry/RegistryKey.h>
#include <zusnmp/WalkSwitch.h>

#include <QComboBox>

#include <gtest/gtest.h>

namespace {

TEST(InterfaceRows, AreDescribedAsFarAsTheyGo)
{
    const CIfTypes types(RegistryKey::Tarvenor("General"));
    // Cells 0, 1, 2, 4 and 6 are used, and the 1500 and the cell before the state are passed over.
    // A state of 2 reads Down, and one without a name, like 7 below, reads Unknown.
    EXPECT_EQ(DescribeInterface({"3", "eth0", "6", "1500", "1000", "1", "2"}, types),
              (QStringList{"3", "eth0", types.GetName(6), "1000", "Down"}));
    EXPECT_EQ(DescribeInterface({"3", "eth0", "9999", "1500", "---", "1", "7"}, types),
              (QStringList{"3", "eth0", "Unknown", "---", "Unknown"}));
    // A row that breaks off is filled up with "--", so the result has five texts however short the
    // row is.
    EXPECT_EQ(DescribeInterface({"3", "eth0"}, types), (QStringList{"3", "eth0", "--", "--", "--"}));
}

/// The walk of the device page, from an agent that has the first interface and makes up every one after it.
TEST(InterfaceRows, ATableWhoseRowsNeverEndTakesLessThanAGigabyte)
{
    SKIP_WHERE_ROUND_TRIPS_ARE_SLOW();
    constexpr int Rows = 5'000;
    ScriptedAgent agent;
    agent.Set("1.3.6.1.2.1.2.2.1.1.1", AsnAny::Integer(1));
    agent.Misbehave(ScriptedAgent::Fault::Endless, Rows);
    CSnmp engine;
    ASSERT_TRUE(engine.Open());
    engine.SetAgentPort(agent.Port());
    // The walk finds its engine through this global pointer. It is set back to null after the
    // walk, as the engine is local to the test.
    CSnmp::m_pSnmpManager = &engine;

    InstallStockFile("ChartWizard.dat");
    const StockExpressions stock;
    CWalkSwitch walk;
    walk.m_bTableMode = true;
    walk.m_pTableRequest = FindTreeNodeByPath(stock.Requests(), "Tables/ifTable");
    walk.m_Profile.m_address = "127.0.0.1";
    walk.m_Profile.m_community = "public";
    walk.m_Profile.m_version = SnmpVersion::V2c;
    // Counting starts here, after the agent, the engine and the stock file are in place, so that
    // only what the walk keeps is charged to its rows.
    const HeldSince held;
    ASSERT_TRUE(walk.WalkSwitch({}));
    ASSERT_TRUE(WaitUntil([&walk] { return walk.FinishedOK(); }));
    CSnmp::m_pSnmpManager = nullptr;
    ASSERT_EQ(walk.m_nProgress, CWalkSwitch::Completed);
    ASSERT_EQ(walk.m_arrRows.size(), Rows + 1) << "with the row that ends the table";

    const double perRow = held.PerThing(Rows);
    const TableRow row = RowOfNumbers(walk.m_arrColumnLabels.size());
    // The 5,000 rows are a sample. Their measured cost per row is carried over to the bound of the
    // walk, and that figure has to stay below a gigabyte.
    EXPECT_LT(HeldAtBound(perRow, TableTextWalk::TextRowCost, row), Gigabyte) << perRow << " bytes a row";
}

TEST(InterfaceRows, NeedEveryValueOfTheExpressionAndNoOther)
{
    const QStringList labels{"index", "name", "octets", "inoctets", "speed"};
    const auto usable = [&](const QStringList& row) {
        return CanEvaluateForInterface("inoctets[i] speed[i] / ", labels, row);
    };
    EXPECT_TRUE(usable({"1", "a", "---", "5", "10"})) << "the missing column's name is only the tail of a used one";
    EXPECT_FALSE(usable({"1", "a", "5", "---", "10"}));
    // Speed is the divisor, so a zero there rules the interface out just as a missing value does.
    // The next row is too short to have a speed at all.
    EXPECT_FALSE(usable({"1", "a", "5", "5", "0"}));
    EXPECT_FALSE(usable({"1", "a", "5", "5"}));
    // Refused although the row does have an index: a used name that is the first column's does not
    // count as a value here.
    EXPECT_FALSE(CanEvaluateForInterface("index[i] ", labels, {"1", "a", "5", "5", "10"}));
}

TEST(InterfaceItems, GoThroughTheColoursAndThenTheHatches)
{
    const ChartItems items = MakeInterfaceItems(QList<ChartedInterface>(226), {}, {});
    constexpr int Solid = CChItPr::SolidFill;

    // By item number: colour, pattern colour and hatch.
    const std::map<int, QList<int>> fills{{1, {9, 0, Solid}}, {7, {0, 15, Solid}}, {15, {8, 0, Solid}},
                                          {16, {9, 1, 0}},    {23, {1, 0, 0}},     {31, {9, 1, 1}},
                                          {120, {8, 1, 6}},   {121, {9, 2, 0}},    {226, {9, 3, 0}}};
    for (const auto& [number, fill] : fills) {
        const CChItPr& item = *items.at(number - 1);
        EXPECT_EQ((QList{item.m_nColor, item.m_nPatternColor, item.m_nHatch}), fill) << number;
    }
}

TEST(LastWizardDevice, ComesBackAndKeepsItsSecrets)
{
    const RegistryKey key = RegistryKey::Tarvenor("SNMPWalk");
    // A community stored as plain text must still be read.
    key.SetString("Community", "plain");
    EXPECT_EQ(LoadLastWizardDevice().m_community, "plain");

    CWalkSwitchProfile device;
    device.m_address = "127.0.0.9";
    device.m_community = "secret one";
    device.m_version = SnmpVersion::V3;
    device.m_v3 = {
        "ann", AuthProtocol::Sha1, "secret two", PrivProtocol::Aes256, "secret three", true, false, true, "80 01", 20};
    ASSERT_TRUE(SaveLastWizardDevice(device));

    EXPECT_TRUE(LoadLastWizardDevice() == device);
    EXPECT_TRUE(LoadLastWizardDevice().m_v3 == device.m_v3);
    // Goes through every value under the key, so a secret written in the clear under any name is
    // caught.
    for (const QString& name : key.ValueNames())
        EXPECT_FALSE(key.GetString(name).contains("secret")) << name.toStdString();
}

TEST(LastWizardDevice, ThatCannotBeSavedIsToldAndLeavesTheOneBefore)
{
    CWalkSwitchProfile device;
    device.m_address = "127.0.0.9";
    device.m_community = "first";
    ASSERT_TRUE(SaveLastWizardDevice(device));
    // Closed first, so that the next save has to open the file again and meets the missing
    // permission.
    Registry::Close();
    QFile::setPermissions(Registry::FilePath(), QFile::ReadOwner);

    device.m_address = "127.0.0.10";
    device.m_community = "second";
    EXPECT_FALSE(SaveLastWizardDevice(device));
    // Address and community are both checked, because a save that fails halfway must not mix the
    // two devices.
    EXPECT_EQ(LoadLastWizardDevice().m_address, "127.0.0.9");
    EXPECT_EQ(LoadLastWizardDevice().m_community, "first");
    // Given back for whatever writes to the registry after this test.
    QFile::setPermissions(Registry::FilePath(), QFile::ReadOwner | QFile::WriteOwner);
}

TEST(DevicePage, NamesTheCredentialsAsTheWizardDoes)
{
    const StockExpressions stock;
    CWzChart0Page page(stock);
    EXPECT_EQ(LabelOf(page, "authPassword"), "Authent. password (key):");
    EXPECT_EQ(LabelOf(page, "privPassword"), "Privacy password (key):");
    EXPECT_EQ(LabelOf(page, "community"), "Community string:");
    // The version's number serves as the index in the list. Under V3 the community field holds the
    // context name, and its label has to change with it.
    Find<QComboBox>(page, "version").setCurrentIndex(int(SnmpVersion::V3));
    EXPECT_EQ(LabelOf(page, "community"), "Context name:");
}

} // namespace
