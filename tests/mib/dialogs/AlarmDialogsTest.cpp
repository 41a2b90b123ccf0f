/*
 * Drives the dialog that sets the responses to an alarm, alone and as the second tab of a trap's
 * properties, by keys and clicks as a user would. The responses live in a CAlarmResponse that the
 * dialog reads and, once OK is accepted, writes back. Messages and help requests are collected by
 * Prompted, from which the tests fetch them. A handler for a dialog that opens inside a call has
 * to be registered with OnNextDialog before that call.
 */
#include "charts/pages/ChItemAlarmDlg.h"
#include "support/TestEnvironment.h"
#include "support/Waiting.h"
#include "support/Widgets.h"

#include <platform/mibmodel/RootNode.h>
#include <platform/mibmodel/TrapNode.h>
#include <zusnmp/HelpTopics.h>
#include <zusnmp/MibTree.h>
#include <zusnmp/NodeDialogs.h>

#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// The values are row numbers in the dialog's list of actions, so their order must match that list.
enum Row { Email, Pager, Sound, Command };

// Space acts on the current row, which is why the row is chosen first. The action stays current
// afterwards, and the text field then belongs to it.
void Toggle(const QWidget& dialog, Row row)
{
    auto& actions = Find<QListWidget>(dialog, "actions");
    actions.setCurrentRow(row);
    QTest::keyClick(&actions, Qt::Key_Space);
}

// The typed text goes to whichever action is current, so Toggle must have chosen it before.
void TypeText(const QWidget& dialog, const QString& text)
{
    QTest::keyClicks(&Find<QPlainTextEdit>(dialog, "text"), text);
}

TEST(AlarmResponseDialog, KeepsTheTextOfEachActionAndNeedsACommand)
{
    CAlarmResponse response;
    // The test never touches this setting, which shows that OK leaves such values as they were.
    response.m_strTrapCommunity = "kept";
    CChItemAlarmDlg dialog(nullptr, response);
    dialog.show();

    Toggle(dialog, Email);
    TypeText(dialog, "Link is busy");
    Toggle(dialog, Sound);
    auto& sounds = Find<QListWidget>(dialog, "sounds");
    EXPECT_EQ(sounds.currentItem()->text(), "system default");
    sounds.setCurrentRow(0);
    Toggle(dialog, Command);
    // The command is ticked but has no text yet, so OK is refused.
    Click(dialog, "OK");
    EXPECT_EQ(Prompted().TakeMessages(),
              QStringList{"Please type in the command to be executed in response to a triggered alarm."});
    // A refused OK writes nothing back, not even the e-mail action that was complete.
    EXPECT_FALSE(response.m_bSendEmail);

    // The command is still the current action, so this text becomes its command line and leaves
    // the e-mail text alone.
    TypeText(dialog, "logger busy");
    Screenshot(dialog, "alarm-response");
    Click(dialog, "OK");
    // This message is only a hint. Unlike the missing command it does not stop the dialog from
    // saving.
    EXPECT_TRUE(Prompted().TakeMessages().value(0).startsWith("To be able to send e-mail notifications"));
    CAlarmResponse expected;
    expected.m_bSendEmail = expected.m_bPlaySound = expected.m_bRunCommand = true;
    expected.m_strEmailText = "Link is busy";
    expected.m_strSound = "-1";
    expected.m_strCommandLine = "logger busy";
    expected.m_strTrapCommunity = "kept";
    EXPECT_EQ(response, expected);
}

TEST(AlarmResponseDialog, RefusesAnOverlongTrapMessage)
{
    CAlarmResponse response;
    // 129 characters are the shortest message that is refused. It comes in with the response, so
    // OK also checks what was not typed here.
    response.m_strTrapMessage = QString(129, 'x');
    CChItemAlarmDlg dialog(nullptr, response);
    dialog.show();
    Click(dialog, "OK");
    EXPECT_EQ(Prompted().TakeMessages(), QStringList{"Trap message must be shorter than 129 characters."});
    EXPECT_TRUE(dialog.isVisible());
}

TEST(AlarmResponseDialog, IsDescribedInTheUserGuideAsItIs)
{
    CAlarmResponse response;
    const CChItemAlarmDlg dialog(nullptr, response);
    const QString section = GuideSectionText(ThresholdsHelpTopic);
    // If the section were not found, the comparisons below would mean nothing, so the test stops
    // here.
    ASSERT_TRUE(section.startsWith("Thresholds and alarms\n"));

    const auto& actions = Find<QListWidget>(dialog, "actions");
    // Renaming or adding an action in the dialog without changing the guide makes this fail.
    for (int row = 0; row < actions.count(); ++row)
        EXPECT_TRUE(section.contains(actions.item(row)->text())) << actions.item(row)->text().toStdString();
    EXPECT_TRUE(section.contains("The dialog offers no trap."));
}

TEST(AlarmResponseDialog, F1OpensTheGuideAtItsSection)
{
    CAlarmResponse response;
    CChItemAlarmDlg dialog(nullptr, response);
    dialog.show();
    dialog.activateWindow();
    // The window system activates a window in its own time, so the test waits before it sends a
    // key.
    ASSERT_TRUE(WaitUntil([&] { return dialog.isActiveWindow(); }));
    QTest::keyClick(&Find<QListWidget>(dialog, "actions"), Qt::Key_F1);
    EXPECT_EQ(Prompted().helpTopics, QList<int>{ThresholdsHelpTopic});
}

TEST(TrapProperties, WritesTriggersBackOnlyWhenItMay)
{
    CMibTree tree;
    const auto file = std::make_shared<CRootNode>("Router.mir");
    const auto trap = std::make_shared<CTrapNode>();
    trap->m_variables = {CMibEnum("ifIndex"), CMibEnum("ifDescr")};
    QTreeWidgetItem* root = tree.Insert(ItemKind::DeviceType, nullptr, "Router");
    // The dialog is given only the tree and the trap's item. The file with its lock and its
    // modified mark is attached to the item above.
    CMibTree::SetItemData(root, file);
    QTreeWidgetItem* item = tree.Insert(ItemKind::Trap, root, trap);

    // Ticks the pager in the trap's properties and returns whether the call reports a change. The
    // handler is set first because the dialog runs inside the call.
    const auto askForPaging = [&](bool editable) {
        OnNextDialog([](QWidget& sheet) {
            EXPECT_EQ(Find<QLineEdit>(sheet, "variables").text(), "ifIndex, ifDescr");
            Screenshot(sheet, "trap-properties");
            Find<QTabWidget>(sheet).setCurrentIndex(1);
            EXPECT_EQ(Find<QListWidget>(sheet, "actions").count(), 4);
            Toggle(sheet, Pager);
            Click(sheet, "OK");
        });
        return DoPropertiesDialog_TrapNode(nullptr, *trap,
                                           {.editable = editable, .withTriggers = true, .tree = &tree, .item = item});
    };
    EXPECT_FALSE(askForPaging(false));
    file->m_locked = true;
    EXPECT_FALSE(askForPaging(true));
    // There is one message for two refusals: a sheet that is not editable drops the change
    // silently, while a locked file gives its reason.
    EXPECT_EQ(Prompted().TakeMessages(),
              QStringList{"This request file is locked for editing, and the modifications can not be saved."});
    EXPECT_FALSE(trap->m_alarmResponse.m_bPage);

    file->m_locked = false;
    // With the lock gone, the same steps store the trigger and mark the file as modified, so that
    // it will be saved.
    EXPECT_TRUE(askForPaging(true));
    EXPECT_TRUE(trap->m_alarmResponse.m_bPage);
    EXPECT_TRUE(file->m_modified);
}

TEST(AlarmResponseDialog, PassesOnItsTrapSettingsButNotTheirVersion)
{
    CAlarmResponse response;
    response.m_bApplyTrapToAll = true;
    response.m_nTrapPort = 1162;
    response.m_nTrapVersion = 1;
    response.m_bPage = true;
    const CChItemAlarmDlg dialog(nullptr, response);
    EXPECT_TRUE(dialog.ApplyToAll());

    CAlarmResponse other;
    // The version differs from the source's 1, so copying it by mistake would show. The port is
    // copied, but the version and the pager action stay the target's own.
    other.m_nTrapVersion = 0;
    dialog.CopyTrapSettingsTo(other);
    EXPECT_EQ(other.m_nTrapPort, 1162U);
    EXPECT_EQ(other.m_nTrapVersion, 0);
    EXPECT_FALSE(other.m_bPage);
}

} // namespace
