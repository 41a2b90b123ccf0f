// The settings file with the records in it, and the device files of older installations.

#include "MutationTest.h"

#include "console/EventList.h"
#include "core/AgentStore.h"
#include "core/OldAgentFiles.h"
#include "support/RunningConsole.h"
#include "support/Widgets.h"

#include <platform/system/Clock.h>
#include <platform/system/DataFolder.h>
#include <zusnmp/AgentTree.h>
#include <zusnmp/Agents.h>
#include <zusnmp/DeviceTree.h>
#include <zusnmp/Documents.h>

#include <QTabWidget>

namespace {

const SnmpV3Settings User{"ann", AuthProtocol::Sha1, "first secret", PrivProtocol::Aes128, "second secret"};

QString SettingsFile()
{
    return DataFolder::Path() + "/settings.db";
}

// Fills in version 3 credentials, a remembered tab and a weekly alarm schedule, so that damage can
// strike these parts of a record as well.
std::shared_ptr<CAgentNode> Device(const QString& name)
{
    auto device = std::make_shared<CAgentNode>(name, "127.0.0.1", "public", "RFC1213", "In rack 7");
    device->m_snmpVersion = SnmpVersion::V3;
    device->m_v3 = User;
    device->m_rememberedTabs = {"Lists/System\n0\n1"};
    device->m_alarmSchedule.mode = AlarmSchedule::Mode::Weekly;
    return device;
}

// The record is a value inside the settings file, so it is that file's path which is returned and
// the whole file that gets damaged.
QString WriteDeviceRecord()
{
    return SaveAgentNode(*Device("Lab")) ? SettingsFile() : QString();
}

bool ReadDeviceRecord(const QString&)
{
    LoadAgentsFromRegistry();
    // Taken before the devices are unloaded. The loop then uses what was loaded, the credentials
    // and both schedules, and saves each device again.
    const bool loaded = AgentMap.size() == 1;
    for (const auto& [id, device] : AgentMap) {
        device->InitSNMPv3Params();
        device->AllowAlarms(Clock::Now());
        device->AllowLogging(Clock::Now());
        SaveAgentNode(*device);
    }
    UnLoadAgents();
    return loaded;
}

QString WriteConsoleSettings()
{
    // Closes when the function returns, which is before the test reads the data folder. Whatever
    // the console writes on closing is thus part of the sound file.
    RunningConsole console;
    console.AddDevice("Lab", "RFC1213", {.SnmpVer = SnmpVersion::V3, .Community = {}, .V3 = User});
    console.OpenDevice("Lab");
    Trigger(console.Window(), "MIB Editor");
    return SettingsFile();
}

/// A damaged address must not be asked, nor looked up.
bool StaysOnLoopback()
{
    LoadAgentsFromRegistry();
    const bool stays =
        std::ranges::all_of(AgentMap, [](const auto& entry) { return entry.second->m_address == "127.0.0.1"; });
    // Unloaded again, so that the console which follows loads the devices itself. With no devices
    // at all the answer is true.
    UnLoadAgents();
    return stays;
}

bool StartConsole(const QString&)
{
    // Comes before the console starts, because a running console may contact its devices at once.
    if (!StaysOnLoopback())
        return false;
    RunningConsole console;
    Trigger(console.Window(), "MIB Editor");
    console.Window().grab();
    QTreeWidgetItem* device = console.Tree().Root().child(0);
    if (!device)
        return false;
    // Has to be set up before the properties are opened below. It turns to every page, so that
    // each has to show the damaged device.
    OnNextDialog([](QWidget& sheet) {
        auto& pages = Find<QTabWidget>(sheet);
        for (int page = 0; page < pages.count(); ++page)
            pages.setCurrentIndex(page);
    });
    OnTreeAgent_Properties(console.Tree(), *device);
    // Nothing here opens the device. Its window must come back from the settings, where
    // WriteConsoleSettings left it open.
    return GetAgentFrames().size() == 1;
}

QString WriteOldDevices()
{
    CAgentTree tree;
    tree.Insert(nullptr, Device("Lab"));
    // The inner call returns the new folder, which becomes the parent of the second device. The
    // file so has one device at the top and one a level down.
    tree.Insert(tree.Insert(ItemKind::Folder, nullptr, "Cellar"), Device("Boiler"));
    const QString path = DataFolder::SnmpPath() + "/Agents.da2";
    return tree.SaveAgentsToFile(path) ? path : QString();
}

bool ReadOldDevices(const QString& path)
{
    // The import runs first and must leave the old file in place, since the same file is then
    // opened and loaded into a tree.
    const bool imported = ImportOldAgentFiles().size() == 1;
    CAgentTree tree;
    const auto document = OpenDoc(path);
    return document && tree.LoadAgents(nullptr, document.get()) && imported;
}

constexpr StoredFormat SettingsFormats[] = {
    {"DeviceRecord", WriteDeviceRecord, ReadDeviceRecord, 100},
    {"SettingsFile", WriteConsoleSettings, StartConsole, 10},
    {"OldDeviceFile", WriteOldDevices, ReadOldDevices, 200},
};

} // namespace

INSTANTIATE_TEST_SUITE_P(Settings, Mutation, testing::ValuesIn(SettingsFormats), Mutation::Name);

TEST(SettingsFile, ADamagedLayoutIsNotHandedToTheWindow)
{
    // Each RunningConsole() lives only to the end of its statement. This one hides the pane that
    // holds the events and closes, and the next one starts with the layout that was saved.
    RunningConsole().Window().Events().parentWidget()->hide();
    const auto showsEvents = [] { return RunningConsole().Window().Events().parentWidget()->isVisible(); };
    const RegistryKey key = RegistryKey::Tarvenor("MainWindow");
    // Shows that a sound layout is obeyed. Without this the last check could pass merely because
    // the pane is visible at every start.
    ASSERT_FALSE(showsEvents());

    // The added bytes make the stored layout invalid. The pane is then visible again, as the
    // window starts with its default layout.
    key.SetBinary("Panes", key.GetBinary("Panes").value() + "junk");
    EXPECT_TRUE(showsEvents());
}
