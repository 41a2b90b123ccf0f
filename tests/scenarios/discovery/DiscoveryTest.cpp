// From an empty profile to a running request of a discovered device, against three of Debian's snmpd.

#include "support/RunningConsole.h"
#include "support/SnmpPeers.h"
#include "support/TestEnvironment.h"
#include "support/Waiting.h"
#include "support/Widgets.h"
#include "tools/discovery/DiscSnmpDevDlg.h"

#include <platform/app/ZuCWinApp.h>
#include <zusnmp/DiscSnmpDevFrm.h>
#include <zusnmp/ZuRFormView.h>

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

#include <gmock/gmock.h>

using testing::IsEmpty;
using testing::UnorderedElementsAre;

namespace {

// The frame belongs to the running console, so the reference must be fetched again after a
// restart.
CDiscSnmpDevFrm& OpenDiscovery(RunningConsole& console)
{
    Trigger(console.Window(), "Discover SNMP Devices...");
    return Find<CDiscSnmpDevFrm>(console.Window());
}

void AddCredential(const QWidget& settings, const QString& name, SnmpVersion version)
{
    // The lambda captures the arguments by reference. That works because the click below returns
    // only after the dialog has been dealt with.
    OnNextDialog([&](QWidget& dialog) {
        Type(dialog, "name", name);
        // Relies on the entries of the box standing in the order of the enumeration's values; the
        // two protocol boxes below rely on the same.
        Find<QComboBox>(dialog, "version").setCurrentIndex(int(version));
        if (version == SnmpVersion::V3) {
            Type(dialog, "userName", "ann");
            Find<QComboBox>(dialog, "authProtocol").setCurrentIndex(int(AuthProtocol::Sha1));
            Type(dialog, "authPassword", "authsecret");
            Find<QComboBox>(dialog, "privProtocol").setCurrentIndex(int(PrivProtocol::Aes128));
            Type(dialog, "privPassword", "privsecret");
        } else {
            // For versions 1 and 2c the name doubles as the community, so "office" is also what
            // the agent must accept.
            Type(dialog, "community", name);
        }
        Screenshot(dialog, "discovery-credential");
        Click(dialog, "OK");
    });
    Click(settings, "addCredential");
}

void EnterSettings(QWidget& settings)
{
    OnNextDialog([](QWidget& range) {
        // Covers 20 addresses, which the discovery test later expects as "20 ( 100% )".
        Type(range, "startAddress", "127.0.2.1");
        Type(range, "endAddress", "127.0.2.20");
        Screenshot(range, "discovery-range");
        Click(range, "OK");
    });
    Click(settings, "addRange");
    AddCredential(settings, "office", SnmpVersion::V1);
    AddCredential(settings, "campus", SnmpVersion::V2c);
    AddCredential(settings, "backbone", SnmpVersion::V3);
    // Most addresses of the range have no agent, so a short timeout keeps the run brief.
    Type(settings, "timeout", "1");
    Screenshot(settings, "discovery-settings");
    Click(settings, "OK");
}

QStringList Summary(const CDiscSnmpDevFrm& frame)
{
    QStringList lines;
    for (const CSnmpDevice& device : frame.Dialog().Devices())
        lines << QStringList{Ipv4ToString(device.Address), device.SysName, device.Credential.Name}.join(' ');
    return lines;
}

} // namespace

TEST(Discovery, FindsEachAgentWithItsCredentialAndAddsOneToTheTree)
{
    // The first agent knows the second credential too, so that the order of the credentials shows.
    const Snmpd v1({"rocommunity office", "rocommunity campus", "sysName printer", "sysDescr Office printer"},
                   {0x7F000203, 0});
    const Snmpd v2c({"rocommunity campus", "sysName access-1", "sysDescr Access switch"}, {0x7F000209, v1.Port()});
    const Snmpd v3({Snmpd::User("ann", "SHA authsecret AES privsecret"), "sysName core-1", "sysDescr Core router",
                    "sysLocation Rack 7"},
                   {0x7F000211, v1.Port()});
    const auto exactlyThese =
        UnorderedElementsAre("127.0.2.3 printer office", "127.0.2.9 access-1 campus", "127.0.2.17 core-1 backbone");

    RunningConsole console(v1.Port());
    OnNextDialog(EnterSettings);
    Trigger(OpenDiscovery(console), "Settings");
    // The settings have to outlive a restart: the run below uses them without entering them again.
    console.Restart();

    CDiscSnmpDevFrm* frame = &OpenDiscovery(console);
    EXPECT_TRUE(frame->Dialog().IsIdle());
    Trigger(*frame, "Start");
    ASSERT_TRUE(WaitUntil([&] { return Find<QLabel>(*frame, "status").text() == "Finished!"; }));
    EXPECT_THAT(Summary(*frame), exactlyThese);
    EXPECT_EQ(Find<QLabel>(*frame, "tested").text(), "20 ( 100% )");
    Screenshot(console.Window(), "discovery");

    console.Restart();
    frame = &OpenDiscovery(console);
    // No new run was started, so these devices come from what was stored before the restart.
    EXPECT_THAT(Summary(*frame), exactlyThese);
    EXPECT_FALSE(Find<QPushButton>(*frame, "addDevice").isEnabled());
    auto& list = Find<QTreeWidget>(*frame, "devices");
    list.setCurrentItem(&ItemAt(list, {"127.0.2.17"}));
    Click(*frame, "Add to SNMP Devices...");

    // The added device goes by its system name. "Rack 7" is set at the version 3 agent alone, so
    // seeing it shows that the credential came along with the device.
    const auto& values = Find<QTreeWidget>(console.RunRequest("core-1", "Lists/System"));
    EXPECT_TRUE(WaitUntil([&] {
        return std::ranges::any_of(Rows(values), [](const QStringList& row) { return row.contains("Rack 7"); });
    }));
    EXPECT_THAT(Prompted().messages, IsEmpty());
}

TEST(Discovery, StopIsOfferedOnlyWhileARunGoesOnAndNeverLooksPressed)
{
    RunningConsole console;
    CDiscSnmpDevFrm& frame = OpenDiscovery(console);
    OnNextDialog([](QWidget& settings) {
        // Registered from inside the settings handler, when that dialog is already open, so it
        // catches the range dialog that opens next.
        OnNextDialog([](QWidget& range) {
            // 254 addresses keep the run going long enough to look at the buttons and press Stop.
            Type(range, "startAddress", "127.0.3.1");
            Type(range, "endAddress", "127.0.3.254");
            Click(range, "OK");
        });
        Click(settings, "addRange");
        AddCredential(settings, "campus", SnmpVersion::V2c);
        Click(settings, "OK");
    });
    Trigger(frame, "Settings");
    EXPECT_EQ(StartAndStopLook(frame), std::tuple(false, false, false));

    Trigger(frame, "Start");
    EXPECT_EQ(StartAndStopLook(frame), std::tuple(true, false, true));
    Screenshot(frame, "discovery-running");
    Trigger(frame, "Stop");
    // Stopping takes effect with a delay, so the buttons are compared only once the dialog is
    // idle.
    ASSERT_TRUE(WaitUntil([&] { return frame.Dialog().IsIdle(); }));
    EXPECT_EQ(StartAndStopLook(frame), std::tuple(false, false, false));
}
