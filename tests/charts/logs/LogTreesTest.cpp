/*
 * Checks the log manager and the device tree against small files made for the purpose. The fixture
 * freezes the clock and writes logs of 1 KByte for one device and one of its charts; the tests
 * compare the resulting trees as lines of text from Outline(). Erase() plays the user's part
 * through a menu, a dialog and a prompt. The test of the device file builds trees of its own and
 * saves and loads them.
 */
#include "charts/logs/LogManagerDlg.h"
#include "support/TestEnvironment.h"
#include "support/Widgets.h"

#include <platform/system/Clock.h>
#include <zusnmp/AgentNode.h>
#include <zusnmp/AgentTree.h>
#include <zusnmp/Documents.h>
#include <zusnmp/TrendingFolders.h>

#include <gmock/gmock.h>

using testing::ElementsAre;

namespace {

/// The texts of all items, each behind one '.' per level.
QStringList Outline(QTreeWidget& tree)
{
    QStringList lines;
    for (QTreeWidgetItemIterator item(&tree); *item; ++item) {
        lines << (*item)->text(0);
        for (const QTreeWidgetItem* above = (*item)->parent(); above; above = above->parent())
            lines.last().prepend('.');
    }
    return lines;
}

class LogTrees : public testing::Test {
protected:
    LogTrees()
    {
        // Ages count from this day: 11 February is 32 days back, 12 February 31.
        Clock::Freeze(QDateTime(QDate(2026, 3, 15), QTime(12, 0)));
        // Month 13 makes no date. The manager counts that file as a third log, while the log tree
        // leaves it out.
        for (const char* name : {"2026-02-11.HST", "2026-02-12.HST", "2026-13-01.HST"})
            WriteFile(m_device + name, QByteArray(1024, 'x'));
        for (const char* name :
             {"2026-02-11", "2026-02-12", "2026-03-01", "D2026-02-11", "M2026-01", "M2026-02", "Settings"})
            WriteFile(m_chart + name + ".CHT", QByteArray(1024, 'x'));
    }

    static void Erase(CLogManagerDlg& dialog, const QString& command, const QString& choice)
    {
        auto& tree = Find<QTreeWidget>(dialog);
        // The menu, the dialog and the prompt open during the emit below, so the answers to them
        // must be in place first.
        ChooseFromNextMenu(command);
        OnNextDialog([choice](QWidget& erase) {
            Click(erase, choice);
            Screenshot(erase, "log-erase");
            Click(erase, "OK");
        });
        Prompted().AnswerNext(QMessageBox::Yes);
        emit tree.customContextMenuRequested(tree.visualItemRect(tree.topLevelItem(0)).center());
    }

    const QString m_device = TrendingFolders::Root() + "/Site/Router~~/";
    const QString m_chart = m_device + "__C/Load~~/";
};

TEST_F(LogTrees, TheManagerErasesByAgeAndKind)
{
    CLogManagerDlg dialog;
    dialog.show();
    auto& tree = Find<QTreeWidget>(dialog);
    tree.expandAll();
    Screenshot(dialog, "log-manager");
    // Ten files of 1 KByte. "Settings" counts as processed, beside the statistics of one day and
    // two months.
    EXPECT_THAT(Outline(tree), ElementsAre("SNMP Trending Data: 10 KBytes", ".Site: 10 KBytes", "..Router: 10 KBytes",
                                           "...Event Logs: 3.0 KBytes in 3 logs",
                                           "...Load: 3.0 KBytes in 3 raw files, 4.0 KBytes in 4  processed files"));

    // The age limit falls between the 11th and 12th of February. January's statistics go, while
    // those of February, which keeps a day, stay.
    Erase(dialog, "  Erase all logs...", "keep");
    EXPECT_THAT(QDir(m_chart).entryList(QDir::Files),
                ElementsAre("2026-02-12.CHT", "2026-03-01.CHT", "M2026-02.CHT", "Settings.CHT"));

    Erase(dialog, "  Erase trending data...", "eraseAll");
    EXPECT_THAT(Outline(tree), ElementsAre("SNMP Trending Data: 2 KBytes", ".Site: 2 KBytes", "..Router: 2 KBytes",
                                           "...Event Logs: 2.0 KBytes in 2 logs", "...Load: 0.0 KBytes in 0 files"));
}

TEST_F(LogTrees, TheLogTreeListsDaysOrMonths)
{
    CAgentTree tree;
    tree.LoadLogTree(m_device.chopped(1));
    EXPECT_THAT(Outline(tree), ElementsAre("Router", ". Event History", "..11-Feb-2026", "..12-Feb-2026", ".Charts",
                                           "..Load", "...11-Feb-2026", "...12-Feb-2026", "...01-Mar-2026"));
    tree.SetChartLogs(CAgentTree::ChartLogs::ByMonth);
    tree.ReloadLogTree();
    // Skips the five lines up to "Charts". Months come from the raw days: two days of February
    // make one line, and January's statistics file makes none.
    EXPECT_THAT(Outline(tree).mid(5), ElementsAre("..Load", "...Feb-2026", "...Mar-2026"));

    tree.ClearTree();
    tree.LoadLoggedAgents(nullptr, TrendingFolders::Root());
    EXPECT_THAT(Outline(tree), ElementsAre("Site", ".Router"));
}

TEST(DeviceTreeFile, KeepsFoldersGivesEachDeviceItsOwnIdAndSaysWhenItCannotBeRead)
{
    const auto device = [](const QString& name) {
        auto node = std::make_shared<CAgentNode>(name);
        // The same number for each device makes the clash that loading must resolve; B ends up
        // with 1001.
        node->m_hostWord = 1000;
        return node;
    };
    const QString path = ScratchPath("devices");
    CAgentTree saved;
    saved.Insert(nullptr, device("B"));
    saved.Insert(saved.Insert(ItemKind::Folder, nullptr, "F"), device("C"));
    saved.Insert(nullptr, device("A"));
    ASSERT_TRUE(saved.SaveAgentsToFile(path));
    // A compound file allows names of at most 31 characters, so this folder cannot be stored. The
    // file saved before has to survive the attempt, as it is read next.
    saved.Insert(ItemKind::Folder, nullptr, QString(40, 'x'));
    EXPECT_FALSE(saved.SaveAgentsToFile(path));

    const auto file = OpenDoc(path);
    EXPECT_EQ(CAgentTree::GetAgentFileVersion(*file), 2U);
    EXPECT_TRUE(file->OpenStream("002") && file->OpenStorage("F")->OpenStream("001"));
    // One unreadable device is left out without a message and the others still load, unlike a file
    // that is damaged as a whole.
    file->CreateStream("003")->Data() = "damaged";
    CAgentTree loaded;
    ASSERT_TRUE(loaded.LoadAgents(nullptr, file.get()));
    EXPECT_THAT(Outline(loaded), ElementsAre("F", ".C", "A", "B"));
    EXPECT_EQ(CMibTree::Data<CAgentNode>(&ItemAt(loaded, {"B"}))->m_hostWord, 1001);
    EXPECT_TRUE(Prompted().TakeMessages().isEmpty());

    WriteFile(path, QByteArray(4096, 'x'));
    EXPECT_FALSE(loaded.LoadAgents(nullptr, OpenDoc(path).get()));
    EXPECT_EQ(Prompted().TakeMessages(), QStringList{"could not read an agent tree"});
}

} // namespace
