/*
 * Checks which polls a chart writes to its log and what it makes of a log it reads. PollRows
 * numbers the rows, so the values found in the day's file tell exactly which polls were logged.
 * Record runs a whole logging session, and Logged then reads the file on its own, without asking
 * the chart. The last two tests go the other way and load a log into a chart that was set up for
 * different items.
 */
#include "ChartFixture.h"

#include "charts/window/SnmpChartData.h"

#include <platform/app/Settings.h>
#include <platform/storage/CompoundFile.h>
#include <platform/system/Files.h>
#include <zusnmp/SnmpLogFile.h>

namespace {

class ChartLogging : public ChartFixture {
protected:
    QString DataFile() const { return model.m_strLogDir + "/2026-12-19.CHT"; }

    /// The first item's values in the day's file.
    QList<double> Logged() const
    {
        CSnmpLogFile log;
        log.LoadRawPolls(DataFile());
        QList<double> values;
        // The polls are one flat list in which a row takes one place more than it has items. With
        // one item the first values stand at 0, 2, 4 and so on.
        for (qsizetype index = 0; index < log.Polls().size(); index += log.ItemCount() + 1)
            values << log.Polls()[index];
        return values;
    }

    void Record(int rows)
    {
        // Takes over what the test has changed in the model since the last session.
        chart.InitChart(model);
        chart.SetLogging(model, true);
        PollRows(rows);
        chart.SetLogging(model, false);
    }
};

} // namespace

TEST_F(ChartLogging, LogsOnlyWhatArrivesWhileItIsOnAndAllowed)
{
    SetItems({"In"});
    PollRows(2);
    chart.SetLogging(model, true);
    PollRows(1);
    EXPECT_TRUE(chart.HasLogData());

    agent.m_loggingSchedule = {.weekDays = 0, .flags = LoggingSchedule::KeepPolling};
    PollRows(2);
    EXPECT_FALSE(chart.HasLogData());
    agent.m_loggingSchedule = {};
    PollRows(1);
    EXPECT_EQ(chart.RowCount(), 6);

    // Clear empties the chart, but row 5, drawn while logging was allowed, must still reach the
    // file. Rows 0 and 1 came before logging, 3 and 4 on a schedule without weekdays, and 7
    // follows the switch-off, which leaves 2, 5 and 6.
    chart.Clear();
    PollRows(1);
    chart.SetLogging(model, false);
    PollRows(1);
    chart.FlushLogData(model);
    EXPECT_EQ(Logged(), (QList<double>{2, 5, 6}));
}

TEST_F(ChartLogging, WritesInBatchesAtTheFlushInterval)
{
    Settings::LogFlushInterval.Set(1);
    SetItems({"In"});
    chart.SetLogging(model, true);
    // Twelve rows run from 14:05:00 to 14:05:55 and are all held back. Once those of 14:06:00 and
    // 14:06:05 have come, the first twelve are in the file and the last two still wait.
    PollRows(12);
    EXPECT_EQ(Logged().size(), 0);
    PollRows(2);
    EXPECT_EQ(Logged().size(), 12);
}

TEST_F(ChartLogging, LosesNoRowToTheBufferLimitOrToClosing)
{
    constexpr int Rows = 250;
    Settings::ChartBuffer.Set(1);
    // Keeps the timed write out of play, so the rows have to be saved by the full buffer and, at
    // the end of the block, by the chart's destruction.
    Settings::LogFlushInterval.Set(1440);
    SetItems(QStringList(127, "x")); // 100 rows fill the buffer.
    {
        CSnmpChart small;
        small.InitChart(model);
        small.SetLogging(model, true);
        for (int row = 0; row < Rows; ++row) {
            small.AddValues(model, std::vector<double>{double(row)}, 0);
            ASSERT_LE(small.RowCount(), 100);
        }
    }
    QList<double> expected(Rows);
    std::iota(expected.begin(), expected.end(), 0);
    EXPECT_EQ(Logged(), expected);
}

TEST_F(ChartLogging, HistorySurvivesNewLooksButNotANewMeaning)
{
    SetItems({"In"});
    Record(1);
    const QString statistics = model.m_strLogDir + "/M2026-11.CHT";
    WriteFile(statistics, "statistics");

    model.m_Items[0]->m_nColor = 3;
    model.m_Items[0]->m_dRisingThreshold = 5;
    Record(1);
    EXPECT_EQ(Logged(), (QList<double>{0, 1}));
    EXPECT_TRUE(Files::Exists(statistics));

    // Another index makes it another item. The day's file starts again with row 2 and the
    // statistics go as well, since the old values would otherwise pass for those of the new item.
    model.m_Items[0]->m_IndexValues = {"i=2"};
    Record(1);
    EXPECT_EQ(Logged(), QList<double>{2});
    EXPECT_FALSE(Files::Exists(statistics));
    EXPECT_FALSE(CChartProperties::GetChartProperties_New(DataFile())->ItemsChanged(model));

    // Nothing says any more what the values meant, so they are not taken for others.
    QFile::remove(CSnmpLogFile::SettingsPath(model.m_strLogDir));
    model.m_Items[0]->m_nColor = 4;
    Record(1);
    EXPECT_EQ(Logged(), (QList<double>{2, 3}));
}

TEST_F(ChartLogging, ShowsALogWhateverModelItWasGiven)
{
    SetItems({"In", "Out"});
    Record(3);
    CSnmpLogFile log;
    ASSERT_TRUE(log.LoadRawPolls(DataFile()));

    SetItems({"Only"});
    // The peek comes first because LoadLog takes the polls out of the log. The two items are those
    // of the log, although the chart was just set up for one.
    chart.LoadLogPeek(log);
    EXPECT_EQ(std::tuple(chart.RowCount(), chart.ItemCount(), chart.Value(2, 0)), std::tuple(3, 2, 2.0));
    chart.LoadLog(log);
    EXPECT_EQ(chart.Data().FormatTimeLabel(2), "14:05:10 19/12/2026");
    EXPECT_TRUE(log.Polls().isEmpty());
}

TEST_F(ChartLogging, ShowsALogOfTheOldLayout)
{
    SetItems({"Old"});
    const qint64 midnight = QDate(2011, 1, 1).startOfDay().toSecsSinceEpoch();
    const QString path = ScratchPath("old.CHT");
    CompoundFile document(path);
    CArchive(document.CreateStream("ChartProp")->Data(), CArchive::Store).WriteObject(&model);
    // Values and times alternate. 360000 is read as hundredths since midnight, which gives
    // 01:00:00, and midnight + 3660 as seconds since 1970, which gives 01:01:00. The archive is a
    // temporary that ends with its statement, before the commit.
    CArchive(document.CreateStream("01")->Data(), CArchive::Store) << 7.0 << 360000.0 << 8.0 << double(midnight + 3660);
    ASSERT_TRUE(document.Commit());
    SetItems({"A", "B"});
    EXPECT_FALSE(chart.LoadLogData(path));

    // The date lies a day late.
    CArchive(document.CreateStream("Date")->Data(), CArchive::Store) << quint32(midnight + 86400);
    ASSERT_TRUE(document.Commit());
    ASSERT_TRUE(chart.LoadLogData(path));
    EXPECT_EQ(chart.Data().ExportHeader() + chart.Data().ExportRow(0) + chart.Data().ExportRow(1),
              "Old,Time\r\n7.000,01:00:00 01/01/2011\r\n8.000,01:01:00 01/01/2011\r\n");
}
