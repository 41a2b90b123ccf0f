/*
 * Tests the Trending Logs window and the upkeep of monthly statistics against log files that are
 * written to disk first. RecordedLogs freezes the clock and records four days of one chart;
 * TrendingLogs adds a running console with the window open and the device selected. The tests
 * choose entries in the trees, wait for loading to end, and compare rows, warnings and statistics
 * with what was recorded. Since the clock is shared by everything in the process, Record() puts it
 * back after each day it writes.
 */
#include "console/LogView.h"
#include "console/StatisticsUpkeep.h"
#include "console/TrendingLogsFrame.h"
#include "support/RunningConsole.h"
#include "support/TestEnvironment.h"
#include "support/Waiting.h"
#include "support/Widgets.h"

#include <platform/system/Clock.h>
#include <zusnmp/SnmpChart.h>
#include <zusnmp/SnmpLogFile.h>
#include <zusnmp/TrendingFolders.h>

#include <QDir>
#include <QFile>
#include <QLabel>

#include <gmock/gmock.h>

using namespace std::chrono_literals;
using testing::ElementsAre;

namespace {

// One poll each half hour, as Record() spaces them.
constexpr int PollsPerDay = 48;

/// The logs of the chart "Ports/Traffic" of the device "Core/Router", which end on the 2nd of April.
class RecordedLogs : public testing::Test {
protected:
    RecordedLogs()
    {
        // Ten minutes before midnight, so that a test can cross into the 3rd of April with small
        // steps.
        Clock::Freeze(QDateTime(QDate(2026, 4, 2), QTime(23, 50)));
        model.m_strLogDir = deviceFolder + "/__C/Ports/Traffic~~";
        model.m_Items.push_back(std::make_unique<CChItPr>("In", 9, 0, CChItPr::SolidFill));
        model.m_Items.push_back(std::make_unique<CChItPr>("Out", 12, 0, CChItPr::SolidFill));
        for (const QDate day : {QDate(2026, 3, 30), QDate(2026, 3, 31), QDate(2026, 4, 1), QDate(2026, 4, 2)})
            Record(day);
    }

    /// As a chart writes them on their day, in a console that is closed before midnight.
    void Record(QDate day) const
    {
        const QDateTime now = Clock::Now();
        // The writer has to find the clock on the day that it records; the time of the test is
        // restored below.
        Clock::Freeze(day.endOfDay());
        std::vector<double> rows;
        for (int poll = 0; poll < PollsPerDay; ++poll) {
            // Polls start a minute past midnight and are 1800 seconds apart, so the last, number
            // 47, falls at 23:31 of the same day.
            const qint64 time = day.startOfDay().toSecsSinceEpoch() + 60 + poll * 1800;
            // A row is flat: one value for each of the two items, then the time. The day of the
            // month as the first value lets a test tell which day a row came from.
            rows.insert(rows.end(), {double(day.day()), double(poll), double(time)});
        }
        EXPECT_TRUE(CSnmpLogFile().WriteChartData(model, rows));
        Clock::Freeze(now);
    }

    // Days are named like "2026-03-30" and the statistics of a month like "M2026-03", side by side
    // in the chart's folder.
    QString PathOf(const QString& name) const { return model.m_strLogDir + '/' + name + ".CHT"; }

    /// The polls that a month's statistics count for one of its days.
    int PollsInStatistics(const QString& month, int day) const
    {
        // A missing file, a missing stream and an unreadable record all give 0, so 0 means only
        // that nothing is counted yet. Day 1 is looked up as "D1", without a leading zero.
        const zuStoragePtr file = zuStorage::Open(PathOf('M' + month));
        const zuStreamPtr record = file ? file->OpenStream('D' + QString::number(day)) : nullptr;
        tagPollPeriod period(model.ItemCount());
        return record && period.ReadPeriod(*record) ? period.nPolls : 0;
    }

    const QString deviceFolder = TrendingFolders::Root() + "/Core/Router~~";
    CChartProperties model;
};

class TrendingLogs : public RecordedLogs {
protected:
    // The base class has recorded the logs and the console has started by the time this body runs,
    // so the window finds the files in place.
    TrendingLogs()
    {
        Trigger(console.Window(), "Trending Logs");
        auto& devices = Find<QTreeWidget>(Frame(), "loggedDevices");
        devices.setCurrentItem(&ItemAt(devices, {"Core", "Router"}));
    }

    QWidget& Frame() { return Find<TrendingLogsFrame>(console.Window()); }
    CSnmpChart& Chart() { return Find<CSnmpChart>(Frame()); }

    void Choose(const QStringList& path)
    {
        auto& logs = Find<QTreeWidget>(Frame(), "logs");
        logs.setCurrentItem(&ItemAt(logs, QStringList{"Router"} + path));
    }

    void ChooseChart(const QString& period) { Choose({"Charts", "Ports", "Traffic", period}); }

    int LoadedRows()
    {
        // Loading goes on after a choice returns, so rows are counted only once the view reports
        // that it is done.
        EXPECT_TRUE(WaitUntil([this] { return !Find<LogView>(Frame()).IsLoading(); }));
        return Chart().RowCount();
    }

    QString Warning()
    {
        const auto& label = Find<QLabel>(Frame(), "logWarning");
        // A hidden label may still hold an old text, which must not count as a warning.
        return label.isVisible() ? label.text() : QString();
    }

    RunningConsole console;
};

TEST_F(TrendingLogs, ShowADayOrAMonthAndExportAndPrintIt)
{
    // The second choice follows without waiting for the first to load; only the rows of the 31st
    // may remain.
    ChooseChart("30-Mar-2026");
    ChooseChart("31-Mar-2026");
    ASSERT_EQ(LoadedRows(), PollsPerDay);
    EXPECT_EQ(Chart().Value(0, 0), 31);
    Screenshot(console.Window(), "trending-logs");

    Trigger(Frame(), "By Month");
    ChooseChart("Mar-2026");
    // March has two recorded days, the 30th and 31st, so 96 rows that begin with a 30.
    ASSERT_EQ(LoadedRows(), 2 * PollsPerDay);
    EXPECT_EQ(Chart().Value(0, 0), 30);
    EXPECT_EQ(Warning(), "");

    Prompted().ChooseNext({ScratchPath("march.csv")});
    Trigger(Frame(), "Export...");
    EXPECT_TRUE(ReadFile(ScratchPath("march.csv")).contains("Out"));
    // More line ends than the 96 rows, which leaves room for at least one heading line.
    EXPECT_GT(ReadFile(ScratchPath("march.csv")).count('\n'), 2 * PollsPerDay);
    Prompted().printToFile = ScratchPath("march.pdf");
    Trigger(Frame(), "Print...");
    EXPECT_TRUE(ReadFile(ScratchPath("march.pdf")).startsWith("%PDF"));

    // A third day of March appears on disk while the window is open, and Refresh has to bring the
    // month to 144 rows.
    Record(QDate(2026, 3, 5));
    Trigger(Frame(), "Refresh");
    EXPECT_EQ(LoadedRows(), 3 * PollsPerDay);
}

TEST_F(TrendingLogs, NameADamagedDayAndShowTheOthers)
{
    // Overwrites a recorded day, so the file is still listed but cannot be read as a log.
    WriteFile(PathOf("2026-03-30"), "not a log");
    ChooseChart("30-Mar-2026");
    EXPECT_EQ(LoadedRows(), 0);
    EXPECT_TRUE(Warning().endsWith(": 2026-03-30.CHT"));

    Trigger(Frame(), "By Month");
    ChooseChart("Mar-2026");
    // The month keeps the 48 rows of the 31st and still names the day that it had to leave out.
    EXPECT_EQ(LoadedRows(), PollsPerDay);
    EXPECT_TRUE(Warning().endsWith(": 2026-03-30.CHT"));
    Screenshot(Frame(), "trending-logs-damaged");
}

TEST_F(TrendingLogs, CanBeStoppedAndClosedWhileTheyLoad)
{
    ChooseChart("30-Mar-2026");
    Trigger(Frame(), "Stop");
    // Stopping may come before or after the first rows arrive. With rows the chart's status tells
    // of it, without rows the hint does, and either outcome is right.
    const QString outcome = LoadedRows() > 0 ? Chart().StatusText() : Find<QLabel>(Frame(), "logHint").text();
    EXPECT_TRUE(outcome.contains("was stopped"));

    ChooseChart("31-Mar-2026");
    Frame().close();
    // The frame may be deleted only when events are handled, so they are delivered before it is
    // looked for.
    DeliverEvents();
    EXPECT_FALSE(FindOptional<TrendingLogsFrame>(console.Window()));
}

TEST_F(TrendingLogs, ShowADaysEventsOrTheLastOfVeryMany)
{
    // Event histories lie in the device's folder, not in a chart's. The markup in the second line
    // has to show up as plain text.
    WriteFile(deviceFolder + "/2026-04-01.HST", "Timed out\r\n<b>Recovered</b>\r\n");
    // 200,001 lines, far above the 10,000 that are shown; the different last line proves that the
    // end of the file is kept rather than its start.
    WriteFile(deviceFolder + "/2026-04-02.HST", QByteArray("An event\r\n").repeated(200'000) + "The last\r\n");
    Trigger(Frame(), "Refresh");
    const auto& events = Find<QTreeWidget>(Frame(), "loggedEvents");

    Choose({" Event History", "01-Apr-2026"});
    EXPECT_THAT(Rows(events), ElementsAre(QStringList{"Timed out"}, QStringList{"<b>Recovered</b>"}));
    Screenshot(Frame(), "trending-logs-events");
    Choose({" Event History", "02-Apr-2026"});
    EXPECT_EQ(Rows(events).last(), QStringList{"The last"});
    EXPECT_TRUE(Warning().contains("the last 10000 events"));

    // Without a Refresh the tree still lists the day, so choosing it meets a file that is gone.
    QFile::remove(deviceFolder + "/2026-04-01.HST");
    Choose({" Event History", "01-Apr-2026"});
    EXPECT_TRUE(Warning().contains("could not be read"));
}

TEST_F(TrendingLogs, HaveTheirStatisticsCompletedWhenTheConsoleStarts)
{
    // Nothing here asks for the statistics: starting the console in the fixture is what sets them
    // off, and they are completed in the background.
    EXPECT_TRUE(WaitUntil([this] { return CSnmpLogFile::IsMonthClosed(PathOf("M2026-03")); }));
    EXPECT_EQ(PollsInStatistics("2026-03", 31), PollsPerDay);
}

TEST_F(RecordedLogs, ListTheirDevicesAndChartsInTheOrderOfNames)
{
    // Folders on disk without a device or chart record, which the lists order as every tree does.
    const QString root = TrendingFolders::Root();
    const QString device = root + "/10" + TrendingFolders::Suffix;
    // The suffix marks a device or chart; a folder without it is a group. They are created out of
    // order, and before the console starts.
    for (const QString& folder :
         {root + "/Aisle", root + "/100" + TrendingFolders::Suffix, device, root + "/9" + TrendingFolders::Suffix,
          root + "/beta" + TrendingFolders::Suffix, root + "/Alpha" + TrendingFolders::Suffix,
          device + "/__C/10" + TrendingFolders::Suffix, device + "/__C/9" + TrendingFolders::Suffix,
          device + "/__C/Group"})
        ASSERT_TRUE(QDir().mkpath(folder)) << folder.toStdString();
    RunningConsole console;
    Trigger(console.Window(), "Trending Logs");
    const auto& frame = Find<TrendingLogsFrame>(console.Window());
    auto& devices = Find<QTreeWidget>(frame, "loggedDevices");
    QStringList names;
    for (const QStringList& row : Rows(devices))
        names << row.value(0);
    // Groups come first, then devices. Numbers sort by value, where plain text would put "10" and
    // "100" before "9", and case is ignored, so "Alpha" precedes "beta".
    EXPECT_THAT(names, ElementsAre("Aisle", "Core", "9", "10", "100", "Alpha", "beta"));

    devices.setCurrentItem(&ItemAt(devices, {"10"}));
    auto& logs = Find<QTreeWidget>(frame, "logs");
    QTreeWidgetItem& charts = ItemAt(logs, {"10", "Charts"});
    QStringList chartNames;
    for (int index = 0; index < charts.childCount(); ++index)
        chartNames << charts.child(index)->text(0);
    EXPECT_THAT(chartNames, ElementsAre("Group", "9", "10"));
}

TEST_F(RecordedLogs, AreCompletedAfterEachMidnightAndAFailureIsReportedOnce)
{
    // A damaged day keeps March from being completed, which gives the upkeep a failure to meet on
    // every run.
    WriteFile(PathOf("2026-03-30"), "not a log");
    QStringList failures;
    // `failures` is declared first because the callback refers to it and it must outlive the
    // upkeep.
    StatisticsUpkeep upkeep([&](const QString& failure) { failures << failure; });
    const auto runAfter = [&](std::chrono::minutes time) {
        Clock::Advance(time);
        upkeep.CheckDay();
        EXPECT_TRUE(WaitUntil([&] { return !upkeep.IsBusy(); }));
    };

    // Still the 2nd of April, 23:50: the days before it are counted.
    runAfter(0min);
    EXPECT_EQ(PollsInStatistics("2026-03", 31), PollsPerDay);
    EXPECT_EQ(PollsInStatistics("2026-04", 1), PollsPerDay);

    // 00:02 on the 3rd, too early for the 2nd to be counted; ten minutes later, at 00:12, it is.
    runAfter(12min); // A chart may still hold polls of yesterday.
    EXPECT_EQ(PollsInStatistics("2026-04", 2), 0);
    runAfter(10min);
    EXPECT_EQ(PollsInStatistics("2026-04", 2), PollsPerDay);

    EXPECT_FALSE(CSnmpLogFile::IsMonthClosed(PathOf("M2026-03")));
    // Three runs have met the same damaged day, yet only one report may exist. The assertion also
    // guards the access to the first entry.
    ASSERT_EQ(failures.size(), 1);
    EXPECT_TRUE(failures[0].contains("M2026-03.CHT"));
}

} // namespace
