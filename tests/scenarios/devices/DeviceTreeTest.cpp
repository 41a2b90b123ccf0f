/*
 * Drives the SNMP console's device handling through its windows and checks names, stored records
 * and device trees. Most tests use a running console: they add or open devices, work the menus and
 * property sheet, then compare the tree, the prompts and the registry, often again after a
 * restart. Sheets open from within a menu command, so the code that fills one in, and the answers
 * to its prompts, are queued before the command is triggered. Prompts collect in a shared list
 * that has to be emptied before the next check of messages. The later tests need no console and
 * apply the same sheet and ordering rules to trees they build themselves.
 */
#include "core/AddressRules.h"
#include "core/AgentStore.h"
#include "core/NameRules.h"
#include "core/OpenDevices.h"
#include "core/Paths.h"
#include "support/RunningConsole.h"
#include "support/TestEnvironment.h"
#include "support/Waiting.h"
#include "support/Widgets.h"

#include <zusnmp/AgentItems.h>
#include <zusnmp/AgentTree.h>
#include <zusnmp/DeviceTree.h>
#include <zusnmp/HostEvents.h>
#include <zusnmp/MibTree.h>
#include <zusnmp/PadFrame.h>

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTabWidget>
#include <QTimeEdit>

#include <gmock/gmock.h>

#include <algorithm>

using testing::ElementsAre;

namespace {

// The values are the page positions handed to setCurrentIndex, so their order has to match the
// order of the tabs in the sheet.
enum Tab { General, Notification, DataLogging, Alarms };

// Goes one level deep and keeps the displayed order, so the result can check sorting as well as
// presence.
QStringList ChildTexts(const QTreeWidgetItem& parent)
{
    QStringList texts;
    for (int index = 0; index < parent.childCount(); ++index)
        texts << parent.child(index)->text(0);
    return texts;
}

/// Not the menu that an open device window lends the menu bar, which has a "Close Device" of its own.
QMenu* FileMenu(const QMainWindow& window)
{
    // Compares the text with its mnemonic marker, so the entry is found only while it is written
    // exactly "&File".
    for (const QAction* menu : window.menuBar()->actions()) {
        if (menu->text() == "&File")
            return menu->menu();
    }
    return nullptr;
}

void ShowTab(const QWidget& sheet, Tab tab)
{
    Find<QTabWidget>(sheet).setCurrentIndex(tab);
}

/// The message with which the sheet refuses OK.
QString Refusal(QWidget& sheet)
{
    // Taking the messages also empties the list, so each refusal is compared with its own text
    // only. Joining with a bar makes an unexpected second message show up as a mismatch.
    Click(sheet, "OK");
    EXPECT_TRUE(sheet.isVisible());
    return Prompted().TakeMessages().join('|');
}

// Each test gets its own fixture object and so its own console. Within a test, Restart is what
// shows whether a change was stored or only held in memory.
class Devices : public testing::Test {
protected:
    void Edit(const QString& device, const std::function<void(QWidget&)>& use)
    {
        // The handler holds "use" by reference, so the dialog has to run before Edit returns. OK
        // is clicked after "use", which must therefore leave the sheet open and acceptable.
        OnNextDialog([&](QWidget& sheet) {
            use(sheet);
            Click(sheet, "OK");
        });
        console.ChooseFromMenuOf(console.Item(device), "Device Properties...");
    }

    QStringList Names() { return ChildTexts(console.Tree().Root()); }

    RunningConsole console;
};

} // namespace

TEST_F(Devices, DiscoveredNamesAreMadeSafeAndUniqueAndStayInOrder)
{
    // Ten characters over the limit of 30. The first is cut to 30; the second is cut to 29 so that
    // the "1" which makes it unique still fits.
    const QString longName(40, 'z');
    for (const QString& name :
         QStringList{"10", "alpha", "../../etc", "9", "", "", "Beta (2)", "Beta (2)", longName, longName}) {
        const CSnmpDevice found{.Address = 0x7F000007, .SysName = name};
        AddDiscoveredDeviceEvent event(&found);
        QApplication::sendEvent(&console.Window(), &event);
    }
    // Numbers first, by their value; then the texts, in which a dot comes before a digit.
    const QStringList names = QStringList{"9", "10", ".._.._etc", "127.0.0.7", "127.0.0.71", "alpha", "Beta (2)"} +
                              QStringList{"Beta (2)1", longName.left(29) + '1', longName.left(30)};
    // The slashes of "../../etc" have become underscores, since names also serve as folder names
    // for the logs. Of the two long names, the one ending in "1" comes first because a digit sorts
    // before a letter.
    EXPECT_EQ(Names(), names);

    console.Restart();
    EXPECT_EQ(Names(), names);
    QTreeWidget list;
    list.setColumnCount(4);
    AddAgentsToList(list);
    // Row 5, counted from zero, is "alpha" in the order above, so this also checks that the list
    // follows the order of the tree.
    EXPECT_EQ(Rows(list).value(5), (QStringList{"alpha", "127.0.0.7", "RFC1213", ""}));
}

TEST_F(Devices, TheSheetRefusesBadInputAndCancellingLeavesNoDevice)
{
    console.AddDevice("New device");
    console.AddDevice("Router (10.0.0.1)");
    OnNextDialog([](QWidget& sheet) {
        // The suggested name already avoids the existing "New device" by the same added digit.
        EXPECT_EQ(Find<QLineEdit>(sheet, "name").text(), "New device1");
        const struct {
            const char* about;
            QString name, message;
        } cases[] = {
            {"a forbidden character", "a/b", NameRuleMessage()},
            {"a name too long", QString(31, 'n'), NameRuleMessage()},
            {"only blanks", " ", "Please provide a device name."},
            {"a name taken, within blanks", " Router ", "The object with the name \"Router\"\nis already present"},
            {"a name taken with its address", "Router (10.0.0.1)", "The object with the name"},
            {"the longest name, without an address", QString(30, 'n'), "Please provide a valid device IP address."},
        };
        // The checks run in the order name, address, type. The last case has a valid name, so the
        // refusal moves on to the address, and that name stays in the field for the next loop.
        // Only the start of the message is compared, because one case gives just its beginning.
        for (const auto& [about, name, message] : cases) {
            SCOPED_TRACE(about);
            Type(sheet, "name", name);
            EXPECT_EQ(Refusal(sheet).left(message.size()), message);
        }
        // A host name is looked up when the device opens; the port is that of the options.
        const struct {
            const char* address;
            QString message;
        } addresses[] = {
            {"127.0.0.999", "Please provide a valid device IP address."},
            {"255.255.255.255", "Please provide a valid device IP address."},
            {"127.0.0.1:24161", PortRefusal()},
            {"router.example:161", PortRefusal()},
            {"router.example", "Please specify a device type."},
            {" 127.0.0.1 ", "Please specify a device type."},
        };
        // The missing device type keeps OK refused even for a good address, so reaching that
        // message shows that the address was accepted, and no device is created.
        for (const auto& [address, message] : addresses) {
            SCOPED_TRACE(address);
            Type(sheet, "address", address);
            EXPECT_EQ(Refusal(sheet), message);
        }
        Click(sheet, "Cancel");
    });
    console.ChooseFromMenuOf(console.Tree().Root(), "New device...");
    EXPECT_THAT(Names(), ElementsAre("New device", "Router (10.0.0.1)"));
    EXPECT_EQ(AgentMap.size(), 2U);
}

TEST_F(Devices, ARecordThatCannotBeReadIsToldOfOnceAndKept)
{
    console.AddDevice("Router");
    const RegistryKey damaged = AgentRegistryKey(console.AddDevice("Switch").m_id);
    const RegistryKey later = AgentRegistryKey(console.AddDevice("Hub").m_id);
    // Twenty bytes leave the record present but too short to read.
    const QByteArray cut = damaged.GetBinary("SnmpAgentProperties")->left(20);
    damaged.SetBinary("SnmpAgentProperties", cut);
    // The version follows the magic; one from a later version of the console is not read with today's layout.
    QByteArray newer = *later.GetBinary("SnmpAgentProperties");
    newer[2] = newer[2] + 1;
    later.SetBinary("SnmpAgentProperties", newer);
    // This key has a name but no record at all. It is neither listed nor reported, so only two
    // messages are expected below.
    AgentRegistryKey(40).SetString("szSnmpAgentName", "Without a record");

    console.Restart();
    EXPECT_THAT(Names(), ElementsAre("Router"));
    const QString kept = "could not be read. The device is not listed, and its record is kept as it is.";
    EXPECT_THAT(console.Events().filter("could not be read"),
                testing::UnorderedElementsAre("The record of device \"Switch\" " + kept,
                                              "The record of device \"Hub\" " + kept));
    // Neither startup nor shutdown may rewrite a record that could not be read; both have to come
    // back byte for byte.
    EXPECT_EQ(damaged.GetBinary("SnmpAgentProperties"), cut);
    EXPECT_EQ(later.GetBinary("SnmpAgentProperties"), newer);
}

TEST_F(Devices, SchedulesAndTheMailAddressAreCheckedAndStored)
{
    // The extra flag has no control in the steps below. It is set to show that the sheet carries
    // it through, and it reappears in 0x101 and 0x105.
    console.AddDevice("Lab", "Vendor\\Router.MIR").m_loggingSchedule.flags |= 0x100;
    Edit("Lab", [](QWidget& sheet) {
        // The sheet shows the type without folder and extension, while the stored value keeps
        // both, as checked after the restart.
        EXPECT_EQ(Find<QLineEdit>(sheet, "deviceType").text(), "Router");
        ShowTab(sheet, Notification);
        Type(sheet, "emailAddress", "noc@example.net");
        Screenshot(sheet, "device-notification");
        ShowTab(sheet, Alarms);
        // Showing the alarm page raises this message. It is taken here, or it would be joined to
        // the first refusal below.
        EXPECT_EQ(Prompted().TakeMessages().filter("you must first configure E-mail Settings").size(), 1);
        Click(sheet, "weekly");
        Click(sheet, "onTuesday");
        Find<QTimeEdit>(sheet, "beginTuesday").setTime({9, 30});
        Screenshot(sheet, "device-alarm-schedule");

        ShowTab(sheet, DataLogging);
        Click(sheet, "logAlways");
        Click(sheet, "sunday");
        Type(sheet, "beginHour", "24");
        EXPECT_EQ(Refusal(sheet), "Error in the Begin or End Station Statistics time");
        Type(sheet, "beginHour", "23");
        Type(sheet, "beginMinute", "59");
        EXPECT_EQ(Refusal(sheet), "Begin Station Statistics time is higher than End time");
        // Only the hour is replaced. The minute 59 from the step before stays, so the stored begin
        // is 8 * 60 + 59 = 539 minutes.
        Type(sheet, "beginHour", "8");
        Screenshot(sheet, "device-data-logging");
    });

    console.Restart();
    const CAgentNode& device = *GetAgentOfItem(&console.Item("Lab"));
    EXPECT_EQ(device.m_deviceType, "Vendor\\Router.MIR");
    EXPECT_EQ(device.m_emailAddress, "noc@example.net");
    // The click on Sunday cleared the lowest day bit, which leaves 0x7E. Members not named here
    // must have their default values.
    EXPECT_EQ(device.m_loggingSchedule, (LoggingSchedule{.begin = 8 * 60 + 59, .weekDays = 0x7E, .flags = 0x101}));
    // 2 January 2024 is a Tuesday. The begin time itself is allowed, and one minute earlier is
    // not.
    EXPECT_TRUE(device.AllowAlarms({{2024, 1, 2}, {9, 30}}));
    EXPECT_FALSE(device.AllowAlarms({{2024, 1, 2}, {9, 29}}));

    Edit("Lab", [](QWidget& sheet) {
        ShowTab(sheet, DataLogging);
        Click(sheet, "logAlways");
    });
    // Choosing to log always sets the bit 0x4, so 0x101 becomes 0x105, and puts the begin time and
    // the days back to their defaults. The reference still sees the change because the sheet edits
    // the node in place.
    EXPECT_EQ(device.m_loggingSchedule, LoggingSchedule{.flags = 0x105});
}

TEST_F(Devices, RenamingTakesTheLogsAlongOrSaysThatItCouldNot)
{
    const auto log = [](const QString& device) { return GetTrendingDir() + "/__A/" + device + "~~/log"; };
    WriteFile(log("Old"), "mine");
    // A folder without a device of that name. The sheet therefore accepts the name, and the clash
    // appears only when the log folder is to be moved.
    WriteFile(log("Taken"), "another's");
    console.AddDevice("Old");
    const CAgentFrame& frame = console.OpenDevice("Old");

    // The blanks around the name are dropped before it reaches the window title and the folder.
    Edit("Old", [](QWidget& sheet) { Type(sheet, "name", " New "); });
    EXPECT_EQ(frame.windowTitle(), "New");
    EXPECT_EQ(ReadFile(log("New")), "mine");
    EXPECT_THAT(Prompted().TakeMessages(), ElementsAre());

    Edit("New", [](QWidget& sheet) { Type(sheet, "name", "Taken"); });
    EXPECT_EQ(Prompted().TakeMessages().filter("could not be renamed").size(), 1);
    // After the failed move both folders have to hold what they held before: nothing is merged or
    // overwritten.
    EXPECT_EQ(ReadFile(log("New")), "mine");
    EXPECT_EQ(ReadFile(log("Taken")), "another's");
}

TEST_F(Devices, ARenamedDeviceTakesItsPlaceAtOnceAndStaysOpenAndChosen)
{
    for (const char* name : {"Bravo", "Charlie", "7"})
        console.AddDevice(name);
    console.OpenDevice("Charlie");
    QTreeWidgetItem& renamed = console.Item("Charlie");
    ASSERT_TRUE(renamed.isExpanded());

    // "007" and "7" are equal as numbers, so their texts decide and "0" comes first.
    Edit("Charlie", [](QWidget& sheet) { Type(sheet, "name", "007"); });
    const QStringList order{"007", "7", "Bravo"};
    EXPECT_EQ(Names(), order);
    EXPECT_TRUE(renamed.isExpanded());
    // Comparing addresses shows that the existing item was moved and not replaced, which would
    // have left other holders of the item with a dangling pointer.
    EXPECT_EQ(console.Tree().currentItem(), &renamed);
    EXPECT_TRUE(renamed.isSelected());

    console.Restart();
    EXPECT_EQ(Names(), order);
}

TEST_F(Devices, TheDeviceTreeIsSavedToAFileAndLoadedBesideTheDevicesThatAreThere)
{
    const auto command = [&](const QString& entry, const QString& path) {
        // The path has to be queued first, because the file dialog asks for it while the command
        // is running.
        Prompted().ChooseNext({path});
        Trigger(console.Window(), entry);
        return Prompted().TakeMessages();
    };
    console.AddDevice("Lab", "RFC1213", {.SnmpVer = SnmpVersion::V2c, .Community = "private"});
    console.AddDevice("Router");
    console.OpenDevice("Router");
    // The path has no extension. Saving adds ".da2", which is why the loading below names it.
    const QString path = ScratchPath("devices");
    EXPECT_THAT(command("Save Device Tree...", path), ElementsAre());

    // Loaded devices whose names are taken become new ones with a digit added; the originals stay
    // as they are.
    const QStringList names{"Lab", "Lab1", "Router", "Router1"};
    EXPECT_THAT(command("Load Device Tree...", path + ".da2"), ElementsAre());
    EXPECT_EQ(Names(), names);
    const CAgentNode& copy = *GetAgentOfItem(&console.Item("Lab1"));
    EXPECT_EQ(copy.m_community, "private");
    EXPECT_NE(copy.m_id, GetAgentOfItem(&console.Item("Lab"))->m_id);
    // The file also records which devices were open: the copy of Router opens on loading, the copy
    // of Lab does not.
    EXPECT_EQ(GetSnmpAgentFrame(copy.m_id), nullptr);
    EXPECT_NE(GetSnmpAgentFrame(GetAgentOfItem(&console.Item("Router1"))->m_id), nullptr);
    EXPECT_EQ(console.Tree().currentItem(), &console.Item("Router1"));

    console.Restart();
    EXPECT_EQ(Names(), names);
    EXPECT_EQ(GetAgentOfItem(&console.Item("Lab1"))->m_community, "private");

    WriteFile(path + ".da2", "no device tree");
    EXPECT_THAT(command("Load Device Tree...", path + ".da2"), ElementsAre("could not read an agent tree"));
    // A folder in the place of the file makes the save fail. The name already ends in ".da2", and
    // the message shows that no second extension is added.
    QDir().mkpath(ScratchPath("folder.da2"));
    EXPECT_THAT(command("Save Device Tree...", ScratchPath("folder.da2")),
                ElementsAre("The device tree could not be saved to\n" + ScratchPath("folder.da2") +
                            "\n\nReason: Is a directory."));
    EXPECT_EQ(Names(), names);
}

TEST_F(Devices, ANewAddressClosesTheWindowIfTheUserAgrees)
{
    const CAgentNode& device = console.AddDevice("Lab");
    console.RunRequest("Lab", "Lists/System");
    // A change of comment does not touch the connection, so the window stays and nothing is asked.
    Edit("Lab", [](QWidget& sheet) { Type(sheet, "comment", "stays open"); });
    EXPECT_NE(GetSnmpAgentFrame(device.m_id), nullptr);

    Edit("Lab", [](QWidget& sheet) {
        Type(sheet, "address", "127.0.0.2");
        // No counts as a refusal: the sheet stays open with the new address still in it. The Yes
        // queued next answers the same question when Edit clicks OK.
        Prompted().AnswerNext(QMessageBox::No);
        EXPECT_TRUE(Refusal(sheet).contains("the agent window will be closed"));
        Prompted().AnswerNext(QMessageBox::Yes);
    });
    Prompted().TakeMessages();
    EXPECT_EQ(GetSnmpAgentFrame(device.m_id), nullptr);
    // With the window the request items under the device go too; opening it again builds them anew
    // and uses the new address.
    EXPECT_EQ(console.Item("Lab").childCount(), 0);
    EXPECT_EQ(console.OpenDevice("Lab").GetDocument().GetAddress(), "127.0.0.2");
}

TEST_F(Devices, OpeningListsTheRequestsOnceAndPassesOverTabsThatAreGone)
{
    console.AddDevice("Broken", "No such type");
    // Expanding a device opens it. When its type cannot be found, the item is collapsed again, so
    // the user can retry by expanding.
    console.Item("Broken").setExpanded(true);
    EXPECT_THAT(Prompted().TakeMessages(), ElementsAre("Please define a valid request file\nfor Broken"));
    EXPECT_FALSE(console.Item("Broken").isExpanded());

    // In turn: a request that does not exist, an empty entry, a folder, and a request without the
    // two trailing numbers. Only the last is opened, and it is remembered with 0 and 1 filled in.
    console.AddDevice("Lab").m_rememberedTabs = {"Lists/Gone\n0\n1", "", "Lists", "Lists/IP"};
    const CAgentFrame& frame = console.OpenDevice("Lab");
    EXPECT_THAT(frame.RememberActiveRequests(), ElementsAre("Lists/IP\n0\n1"));
    // Opening an open device gives no new window, hence the null result and the count that stays
    // at one.
    EXPECT_EQ(OnTreeAgent_OpenAgent(console.Tree(), console.Item("Lab"), false), nullptr);
    EXPECT_EQ(GetAgentFrames().size(), 1);

    const QStringList folders = ChildTexts(console.Item("Lab"));
    EXPECT_THAT(folders, testing::IsSupersetOf({"Charts", "Lists", "Tables"}));
    EXPECT_FALSE(folders.contains("Traps") || folders.contains("Expressions"));
    EXPECT_THAT(ChildTexts(console.Item("Lab", "Charts")).mid(0, 3),
                ElementsAre("Interface 1", "Interface 2", "ICMP traffic"));

    const std::pair<QString, QString> sheets[] = {{"Tables/ARP", "Request Properties"},
                                                  {"Charts/IP traffic", "Chart Properties"},
                                                  {"Forms/System", "Form Properties"}};
    for (const auto& [path, title] : sheets) {
        SCOPED_TRACE(qPrintable(path));
        // The menu entry reads the same for each kind of request; only the title of the dialog
        // tells which sheet was opened.
        OnNextDialog([expected = title](QWidget& dialog) { EXPECT_EQ(dialog.windowTitle(), expected); });
        console.ChooseFromMenuOf(console.Item("Lab", path), "Request Properties...");
    }
}

TEST_F(Devices, DeletingAsksFirstAndIsSafeWithRequestsOut)
{
    console.AddDevice("Lab");
    console.RunRequest("Lab", "Charts/IP traffic");
    // The request must still be waiting for its answer here, or the deletion below would not be
    // tested with requests out.
    ASSERT_TRUE(console.RunRequest("Lab", "Tables/Interfaces").IsRunning());

    Prompted().AnswerNext(QMessageBox::No);
    Trigger(console.Window(), "Delete Device");
    EXPECT_EQ(GetAgentFrames().size(), 1);

    Prompted().AnswerNext(QMessageBox::Yes);
    console.ChooseFromMenuOf(console.Item("Lab"), "Delete device");
    EXPECT_EQ(Prompted().TakeMessages().size(), 2);
    // Lets pending events run before the lists are checked, so a late reply or deferred deletion
    // takes effect inside this test.
    DeliverEvents();
    EXPECT_TRUE(GetAgentFrames().isEmpty() && OpenAgentMap.empty());
    console.Restart();
    EXPECT_THAT(Names(), ElementsAre());
}

TEST_F(Devices, TheMenuBarAndTheTreeCloseADeviceAlikeWithoutAsking)
{
    console.AddDevice("Lab");
    const std::pair<const char*, std::function<void()>> closes[] = {
        {"the menu bar", [&] { Trigger(*FileMenu(console.Window()), "Close Device"); }},
        {"the tree", [&] { console.ChooseFromMenuOf(console.Item("Lab"), "Close device"); }},
    };
    for (const auto& [name, close] : closes) {
        SCOPED_TRACE(name);
        console.OpenDevice("Lab");
        // The entry in the menu bar names no device, so the one to close is chosen in the tree
        // first.
        console.Tree().setCurrentItem(&console.Item("Lab"));
        close();
        DeliverEvents();
        EXPECT_THAT(Prompted().TakeMessages(), ElementsAre());
        EXPECT_TRUE(GetAgentFrames().isEmpty());
    }
}

TEST_F(Devices, ANewTypeReplacesTheRequestsOfAnOpenDeviceAndKeepsItsTabs)
{
    console.AddDevice("Lab");
    console.RunRequest("Lab", "Lists/IP");
    // Copied as texts, because the refresh replaces the items and pointers to the old ones could
    // not be used afterwards.
    const QStringList folders = ChildTexts(console.Item("Lab"));
    CAgentFrame& frame = console.OpenDevice("Lab");

    ASSERT_TRUE(frame.RefreshRequests("Standard (RFC1213)"));
    EXPECT_EQ(ChildTexts(console.Item("Lab")), folders);
    EXPECT_THAT(frame.RememberActiveRequests(), ElementsAre("Lists/IP\n0\n1"));
    // Running a request by its path shows that the new items work and are not merely listed.
    EXPECT_EQ(console.RunRequest("Lab", "Tables/ARP").GetKind(), RequestKind::Table);
}

TEST_F(Devices, SavingTheDeviceTypeKeepsWhatWasOpenAndChosenInTheTree)
{
    console.AddDevice("Lab");
    console.AddDevice("Other");
    console.OpenDevice("Lab");
    for (const char* folder : {"Lists", "Tables"})
        console.Item("Lab", folder).setExpanded(true);
    console.Item("Lab", "Forms").setExpanded(false);
    console.Tree().setCurrentItem(&console.Item("Lab", "Tables/Interfaces"));
    // Collects the texts of expanded items from top to bottom and then the current item. Texts can
    // be compared across the refresh, pointers cannot.
    const auto shown = [&] {
        QStringList open;
        for (QTreeWidgetItemIterator item(&console.Tree()); *item; ++item) {
            if ((*item)->isExpanded())
                open << (*item)->text(0);
        }
        const QTreeWidgetItem* current = console.Tree().currentItem();
        return open << "current: " + (current ? current->text(0) : "none");
    };
    const QStringList before = shown();
    // Stops here if the starting state is wrong, since two equal but empty states would otherwise
    // pass. "Forms" is missing because it was collapsed on purpose.
    ASSERT_THAT(before, ElementsAre("SNMP", "Lab", "Lists", "Tables", "current: Interfaces"));

    CPadFrame& editor = CPadFrame::ShowEditor();
    QTreeWidgetItem& type = ItemAt(editor.GetRequestsTree(), {"RFC1213"});
    CMibTree::SetModified(&type, true);
    editor.activateWindow();
    editor.GetRequestsTree().setFocus();
    DeliverEvents();
    editor.GetRequestsTree().setCurrentItem(&type, 0, QItemSelectionModel::ClearAndSelect);
    // Yes agrees to refresh the requests of the open device, which rebuilds the items whose state
    // is being checked.
    Prompted().AnswerNext(QMessageBox::Yes);
    Trigger(editor, "Save Device Type");
    ASSERT_EQ(Prompted().TakeMessages().filter("refresh requests").size(), 1);
    EXPECT_EQ(shown(), before);
    // The text alone could match an item of the same name elsewhere, so the item itself is
    // compared with the one now found at the path.
    EXPECT_EQ(console.Tree().currentItem(), &console.Item("Lab", "Tables/Interfaces"));
}

TEST(DeviceSheet, TheNotesOfTheNotificationAndDataLoggingPagesAreDarkBlue)
{
    CMibTree tree;
    CAgentNode device("Old", "127.0.0.1", {}, "RFC1213", {}, 2);
    QTreeWidgetItem& item = *tree.Insert(ItemKind::Device, nullptr, "Old");
    OnNextDialog([](QWidget& sheet) {
        const QList<QLabel*> notes = sheet.findChildren<QLabel*>("note");
        EXPECT_EQ(notes.size(), 2);
        // Reads the colour through the label's own foreground role, so the check follows whichever
        // palette entry the label paints its text with.
        for (const QLabel* note : notes)
            EXPECT_EQ(note->palette().color(note->foregroundRole()), QColor(0, 0, 128)) << note->text().toStdString();
    });
    DoPropertiesDialog_AgentNode(device, {.editable = false}, tree, item);
}

TEST(DeviceSheet, InAMibTreeTheLogsLieBelowTheFoldersAndReadOnlyChangesNothing)
{
    CMibTree tree;
    CAgentNode device("Old", "127.0.0.1", {}, "RFC1213", {}, 2);
    // The folder "Site" becomes part of the log path, giving "Site/Old~~" where a device at the
    // top would have "Old~~".
    QTreeWidgetItem& item = *tree.Insert(ItemKind::Device, tree.Insert(ItemKind::Folder, nullptr, "Site"), "Old");
    WriteFile(GetTrendingDir() + "/__A/Site/Old~~/log", "mine");

    OnNextDialog([](QWidget& sheet) {
        // One page fewer than in the console, where the alarm page is the fourth.
        EXPECT_EQ(Find<QTabWidget>(sheet).count(), 3);
        EXPECT_FALSE(Find<QLineEdit>(sheet, "name").isEnabled() || Find<QLineEdit>(sheet, "community").isEnabled());
    });
    // False means that nothing was changed, and the caller has no reason to mark the tree as
    // modified.
    EXPECT_FALSE(DoPropertiesDialog_AgentNode(device, {.editable = false}, tree, item));

    OnNextDialog([](QWidget& sheet) {
        Type(sheet, "name", "New");
        Click(sheet, "OK");
    });
    ASSERT_TRUE(DoPropertiesDialog_AgentNode(device, {}, tree, item));
    EXPECT_EQ(ReadFile(GetTrendingDir() + "/__A/Site/New~~/log"), "mine");
    EXPECT_EQ(item.text(0), "New");
    // Compared as a plain number, so renumbering the kinds is noticed here and not only a change
    // of the item.
    EXPECT_EQ(static_cast<int>(CMibTree::GetKind(&item)), 37);
}

TEST(DeviceSheet, InADeviceTreeFileARenamedDeviceTakesItsPlaceAtOnce)
{
    CAgentTree tree;
    QTreeWidgetItem* site = tree.Insert(ItemKind::Folder, nullptr, "Site");
    // The position is worked out before the insertion, against the names already there, so the
    // folder is in order from the start.
    for (const char* name : {"Mid", "Old", "Zed"})
        tree.Insert(site, std::make_shared<CAgentNode>(name, "127.0.0.1", "", "RFC1213"),
                    tree.GetABCPosition(site, name, false));
    QTreeWidgetItem& item = ItemAt(tree, {"Site", "Old"});
    tree.setCurrentItem(&item);

    OnNextDialog([](QWidget& sheet) {
        Type(sheet, "name", "Able");
        Click(sheet, "OK");
    });
    ASSERT_TRUE(DoPropertiesDialog_AgentNode(*CMibTree::Data<CAgentNode>(&item), {}, tree, item));
    // "Able" has moved from the middle to the front, past "Mid", without a reload of the tree.
    EXPECT_THAT(ChildTexts(*site), ElementsAre("Able", "Mid", "Zed"));
    EXPECT_EQ(tree.currentItem(), &item);
}

TEST(DeviceTrees, BothPlaceNamesAlikeWhicheverComesFirst)
{
    QStringList names{"10", "3 - x", "007", "7", "alpha", "Alpha"};
    // next_permutation reports false once it wraps round to the sorted order. Starting from there
    // is what makes the loop cover all 720 orders of the six names.
    std::ranges::sort(names);
    CAgentTree fileTree;
    QTreeWidget consoleTree;
    QTreeWidgetItem& root = *new QTreeWidgetItem(&consoleTree, {"SNMP"});
    do {
        fileTree.ClearTree();
        // takeChildren hands the items over to the caller, so they have to be deleted here; the
        // root itself stays with its tree.
        qDeleteAll(root.takeChildren());
        for (const QString& name : names) {
            fileTree.Insert(nullptr, std::make_shared<CAgentNode>(name), fileTree.GetABCPosition(nullptr, name, false));
            root.insertChild(GetABCPosition(root, name, false), new QTreeWidgetItem({name}));
        }
        // "3 - x" sorts by its leading number, as 3 before 7. "007" and "7" tie as numbers, and
        // "Alpha" and "alpha" tie but for case; the plain text then decides, so the order never
        // depends on which came first.
        const QStringList order{"3 - x", "007", "7", "10", "Alpha", "alpha"};
        ASSERT_EQ(ChildTexts(*fileTree.invisibleRootItem()), order) << qPrintable(names.join(", "));
        ASSERT_EQ(ChildTexts(root), order) << qPrintable(names.join(", "));
    } while (std::ranges::next_permutation(names).found);
}
