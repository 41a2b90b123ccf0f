/*
 * Covers the switch locator from its stored profiles through the dialogs to the window with the
 * stations. SwitchProfiles keeps the switches, GetWalkSwitchProfile lets the user pick and edit
 * them, and SwitchStationsFrame walks the picked one, here a SimulatedSwitch, and shows status and
 * rows. Dialogs nest, so a handler registers the next handler before the click that opens the
 * inner dialog. The window tests wait for a part of the status text before they read the list.
 */
#include "SimulatedSwitch.h"

#include "console/SwitchStationsFrame.h"
#include "core/AddressRules.h"
#include "support/RunningConsole.h"
#include "support/TestEnvironment.h"
#include "support/Waiting.h"
#include "support/Widgets.h"
#include "tools/switchwalk/SwitchProfiles.h"

#include <platform/storage/CompoundFile.h>
#include <platform/system/Clock.h>

#include <QFile>
#include <QLabel>
#include <QTreeWidget>

#include <gmock/gmock.h>

namespace {

CWalkSwitchProfile Stored(const QString& name)
{
    return SwitchProfiles().LoadProfile<CWalkSwitchProfile>(name).value();
}

QString Status(const QWidget& frame)
{
    return Find<QLabel>(frame, "status").text();
}

bool WaitForStatus(const QWidget& frame, const QString& part)
{
    return WaitUntil([&] { return Status(frame).contains(part); });
}

TEST(SwitchProfiles, KeepTheirStoredFormAndHideTheirCommunityAndPasswords)
{
    const auto start = [](const char* schema) {
        return QByteArray::fromHex("ffff") + QByteArray::fromHex(schema) + QByteArray::fromHex("1200") +
               "CWalkSwitchProfile" + QByteArray::fromHex("0100") + "\003sw1\011127.0.0.1";
    };
    CWalkSwitchProfile profile = LocalSwitch();
    profile.m_aliasList = "sw1";
    profile.m_hostPeriod = 30;
    profile.m_hostPeriodOn = true;
    profile.m_hostValue = 24;
    profile.m_v3 = {
        "ann", AuthProtocol::Sha1, "authsecret", PrivProtocol::Des, "privsecret", true, false, true, "80 01", 90};
    const QString path = SwitchProfiles().Path();

    ASSERT_TRUE(SwitchProfiles().SaveProfileToFile(profile, "Core"));
    EXPECT_EQ(Stored("Core"), profile);
    // Comparing two profiles leaves out m_v3, so it needs a comparison of its own. The last two
    // checks of this test show it: the profile counts as equal although its V3 settings are the
    // defaults.
    EXPECT_EQ(Stored("Core").m_v3, profile.m_v3);
    EXPECT_FALSE(ReadFile(path).contains("secret") || ReadFile(path).contains("public"));
    EXPECT_FALSE(QFile::permissions(path) & (QFile::ReadGroup | QFile::ReadOther));

    const auto file = CompoundFile::Open(path);
    // A reference into the open file: assigning to it replaces the stream, and Commit writes it
    // out.
    QByteArray& bytes = file->OpenStream("Core")->Data();
    EXPECT_TRUE(bytes.startsWith(start("0200")));
    // A record of schema 0 has its community in the clear and no V3 settings. It must still load.
    bytes = start("0000") + "\006public\004Core" + QByteArray::fromHex("1e000000 01000000 18000000");
    ASSERT_TRUE(file->Commit());
    EXPECT_EQ(Stored("Core"), profile);
    EXPECT_EQ(Stored("Core").m_v3, SnmpV3Settings());
}

TEST(SwitchLocator, RenamesDeletesAndRemembersSwitches)
{
    for (const char* name : {"Access", "Core", "Edge"})
        ASSERT_TRUE(SwitchProfiles().SaveProfileToFile(LocalSwitch(name), name));

    // The first row, "Access", is edited. A refused OK leaves the sheet open, so the steps that
    // follow go on in the same sheet.
    OnNextDialog([](QWidget& list) {
        OnNextDialog([](QWidget& sheet) {
            // "Core" exists, and names that differ only in case count as the same.
            Type(sheet, "name", "core");
            Click(sheet, "OK");
            EXPECT_EQ(Prompted().TakeMessages(), QStringList{ProfileFile::NameRefusal});
            Type(sheet, "name", "Spine");
            Type(sheet, "address", "spine.example");
            Click(sheet, "OK");
            EXPECT_EQ(Prompted().TakeMessages(), QStringList{"Please provide a valid IP address!"});
            Type(sheet, "address", "127.0.0.9:24161");
            Click(sheet, "OK");
            EXPECT_EQ(Prompted().TakeMessages(), QStringList{PortRefusal()});
            Type(sheet, "address", "127.0.0.9");
            Type(sheet, "aliasList", "sp1");
            Click(sheet, "OK");
        });
        Click(list, "Edit Switch");
        EXPECT_EQ(
            Rows(Find<QTreeWidget>(list)),
            QList<QStringList>({{"Core", "127.0.0.1", ""}, {"Edge", "127.0.0.1", ""}, {"Spine", "127.0.0.9", "sp1"}}));
        Screenshot(list, "switch-list");
        Click(list, "OK");
    });
    // The list runs inside this call, and OK returns the selected row. The renamed switch has
    // moved to the end, behind "Edge", and is still the selected one.
    const ChosenSwitch chosen = GetWalkSwitchProfile(nullptr).value();
    EXPECT_EQ(chosen.name, "Spine");
    // Neither the repetition nor the uplink was switched on, which gives a period of 0 and a value
    // of -1.
    EXPECT_EQ(chosen.period, 0U);
    EXPECT_EQ(chosen.value, -1);

    // The handler selects nothing, so the question about "Spine" shows that the last choice was
    // remembered. It does not click OK either, so the call returns no switch.
    OnNextDialog([](QWidget& list) {
        Prompted().AnswerNext(QMessageBox::Ok);
        Click(list, "Delete Switch");
        EXPECT_EQ(Prompted().TakeMessages(), QStringList{"Do you want to delete\nthe switch \"Spine\" from the list?"});
    });
    EXPECT_FALSE(GetWalkSwitchProfile(nullptr));

    // The remembered switch is gone, and the selection falls back to the first row.
    OnNextDialog([](QWidget& list) { Click(list, "OK"); });
    EXPECT_EQ(GetWalkSwitchProfile(nullptr).value().name, "Core");
}

TEST(SwitchLocator, WalksANewSwitchAgainAndAgainUntilCancelled)
{
    SimulatedSwitch device;
    device.AddInterface(101, "Gi0/1");
    device.AddInterface(1002, "Gi1/2");
    // Port n is interface 100 + n, so these stations are on 1002, 101 and 124. The sheet below
    // hides 124 as the uplink, which leaves two rows.
    device.Learn(10, 902);
    device.Learn(11, 1);
    device.Learn(12, 24);
    RunningConsole console(device.Port());
    console.AddDevice("Core");

    // Three dialogs deep: the list opens the sheet, and the sheet opens the choice of devices,
    // which supplies the "Core" added above.
    OnNextDialog([](QWidget& list) {
        OnNextDialog([](QWidget& sheet) {
            OnNextDialog([](QWidget& devices) { Click(devices, "OK"); });
            Click(sheet, "chooseDevice");
            Click(sheet, "hideUplink");
            Type(sheet, "uplink", "124");
            Click(sheet, "repeat");
            Screenshot(sheet, "switch-profile");
            Click(sheet, "OK");
        });
        Click(list, "New Switch...");
        Click(list, "OK");
    });
    Trigger(console.Window(), "Switch Station Locator...");
    // A guarded pointer, because closing the window also deletes it; the end of the test waits for
    // the pointer to become null.
    const QPointer frame = &Find<SwitchStationsFrame>(console.Window());
    const auto& stations = Find<QTreeWidget>(*frame, "stations");
    ASSERT_TRUE(WaitForStatus(*frame, ": 2. The walk is repeated after 15 min."));
    EXPECT_EQ(Rows(stations),
              QList<QStringList>({{"02:00:00:00:00:0a", "1002", "Gi1/2"}, {"02:00:00:00:00:0b", "101", "Gi0/1"}}));
    DeliverEvents();
    Screenshot(console.Window(), "switch-stations");

    device.Learn(13, 1);
    // Moving the clock sets off the repeated walk without a real wait. Station 13, on the port of
    // station 11, makes the count 3.
    Clock::Advance(std::chrono::minutes(15));
    ASSERT_TRUE(WaitForStatus(*frame, ": 3."));

    device.Misbehave(ScriptedAgent::Fault::TooBig);
    Trigger(*frame, "Start");
    ASSERT_TRUE(WaitForStatus(*frame, "The VLANs of the switch could not be read."));

    Trigger(*frame, "Start");
    Screenshot(console.Window(), "switch-walking");
    // Cancel follows at once, so the walk is still at its first step. The three stations of the
    // last completed walk stay in the list.
    Trigger(*frame, "Cancel");
    EXPECT_EQ(Status(*frame), "Cancelled. The walk was reading the VLANs.");
    EXPECT_EQ(stations.topLevelItemCount(), 3);

    // Closed in the middle of a walk, the window must still be deleted.
    Trigger(*frame, "Start");
    frame->close();
    EXPECT_TRUE(WaitUntil([&frame] { return frame.isNull(); }));
}

TEST(SwitchLocator, ACancelledWalkShowsTheStationsThatItsPassesHadFoundAndWhereItWas)
{
    std::atomic<bool> inLastVlan = false; // Outlives the agent, whose thread sets it.
    SimulatedSwitch device;
    device.AddInterface(101, "Gi0/1");
    device.AddVlan(10);
    device.AddVlan(20);
    device.Learn(1, 1);
    device.Learn(2, 2, "public@10");
    device.Learn(3, 3, "public@20");
    // The assignment sets the flag and gives the answer in one go: for a reply to "public@20" the
    // flag becomes true and the handler returns false, which withholds the reply. The walk then
    // hangs in VLAN 20 until it is cancelled.
    device.Intercept([&](const SNMP_PACKET& reply) { return !(inLastVlan = reply.community == "public@20"); });
    RunningConsole console(device.Port());
    ASSERT_TRUE(SwitchProfiles().SaveProfileToFile(LocalSwitch(), "Core"));

    OnNextDialog([](QWidget& list) { Click(list, "OK"); });
    Trigger(console.Window(), "Switch Station Locator...");
    auto& frame = Find<SwitchStationsFrame>(console.Window());
    ASSERT_TRUE(WaitUntil([&] { return inLastVlan.load(); }));
    Trigger(frame, "Cancel");

    EXPECT_THAT(Status(frame).toStdString(),
                testing::MatchesRegex("Cancelled\\. The walk was reading the forwarding table in VLAN 20\\. Stations "
                                      "that the passes before had found by [0-9:]+: 2\\."));
    // Station 3 is missing because its pass was cut off. Interface 102 has no name on the switch,
    // so that cell is empty.
    EXPECT_EQ(Rows(Find<QTreeWidget>(frame, "stations")),
              QList<QStringList>({{"02:00:00:00:00:01", "101", "Gi0/1"}, {"02:00:00:00:00:02", "102", ""}}));
    DeliverEvents();
    Screenshot(console.Window(), "switch-cancelled");
}

} // namespace
