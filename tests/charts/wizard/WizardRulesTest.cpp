#include "charts/pages/StockExpressions.h"
#include "charts/wizard/InterfaceItems.h"
#include "charts/wizard/InterfaceRows.h"
#include "charts/wizard/LastWizardDevice.h"
#include "charts/wizard/WzChart0Page.h"
#include "support/TestEnvironment.h"
#include "support/Widgets.h"

#include <platform/mibmodel/IfTypes.h>
#include <platform/registry/RegistryKey.h>

#include <QComboBox>

#include <gtest/gtest.h>

namespace {

TEST(InterfaceRows, AreDescribedAsFarAsTheyGo)
{
    const CIfTypes types(RegistryKey::Tarvenor("General"));
    EXPECT_EQ(DescribeInterface({"3", "eth0", "6", "1500", "1000", "1", "2"}, types),
              (QStringList{"3", "eth0", types.GetName(6), "1000", "Down"}));
    EXPECT_EQ(DescribeInterface({"3", "eth0", "9999", "1500", "---", "1", "7"}, types),
              (QStringList{"3", "eth0", "Unknown", "---", "Unknown"}));
    EXPECT_EQ(DescribeInterface({"3", "eth0"}, types), (QStringList{"3", "eth0", "--", "--", "--"}));
}

TEST(InterfaceRows, NeedEveryValueOfTheExpressionAndNoOther)
{
    const QStringList labels{"index", "name", "octets", "inoctets", "speed"};
    const auto usable = [&](const QStringList& row) {
        return CanEvaluateForInterface("inoctets[i] speed[i] / ", labels, row);
    };
    EXPECT_TRUE(usable({"1", "a", "---", "5", "10"})) << "the missing column's name is only the tail of a used one";
    EXPECT_FALSE(usable({"1", "a", "5", "---", "10"}));
    EXPECT_FALSE(usable({"1", "a", "5", "5", "0"}));
    EXPECT_FALSE(usable({"1", "a", "5", "5"}));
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
    for (const QString& name : key.ValueNames())
        EXPECT_FALSE(key.GetString(name).contains("secret")) << name.toStdString();
}

TEST(LastWizardDevice, ThatCannotBeSavedIsToldAndLeavesTheOneBefore)
{
    CWalkSwitchProfile device;
    device.m_address = "127.0.0.9";
    device.m_community = "first";
    ASSERT_TRUE(SaveLastWizardDevice(device));
    Registry::Close();
    QFile::setPermissions(Registry::FilePath(), QFile::ReadOwner);

    device.m_address = "127.0.0.10";
    device.m_community = "second";
    EXPECT_FALSE(SaveLastWizardDevice(device));
    EXPECT_EQ(LoadLastWizardDevice().m_address, "127.0.0.9");
    EXPECT_EQ(LoadLastWizardDevice().m_community, "first");
    QFile::setPermissions(Registry::FilePath(), QFile::ReadOwner | QFile::WriteOwner);
}

TEST(DevicePage, NamesTheCredentialsAsTheWizardDoes)
{
    const StockExpressions stock;
    CWzChart0Page page(stock);
    EXPECT_EQ(LabelOf(page, "authPassword"), "Authent. password (key):");
    EXPECT_EQ(LabelOf(page, "privPassword"), "Privacy password (key):");
    EXPECT_EQ(LabelOf(page, "community"), "Community string:");
    Find<QComboBox>(page, "version").setCurrentIndex(int(SnmpVersion::V3));
    EXPECT_EQ(LabelOf(page, "community"), "Context name:");
}

} // namespace
