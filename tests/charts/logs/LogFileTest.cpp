/*
 * Drives the trending log through files in a scratch folder, with the clock frozen where the
 * current day matters. Most tests write rows, each one value per item followed by a time, and read
 * them back raw or as the statistics in the daily ("D") and monthly ("M") files. The fixture holds
 * the chart model, whose item count sets the width of a row, and a log that keeps its state
 * between writes. The last test is about the archive of report settings and needs no fixture.
 */
#include "support/TestEnvironment.h"
#include "support/Widgets.h"

#include <platform/system/Clock.h>
#include <zusnmp/Documents.h>
#include <zusnmp/EventRecord.h>
#include <zusnmp/ReportProperties.h>
#include <zusnmp/SnmpLogFile.h>

#include <QApplication>
#include <QDir>

#include <gmock/gmock.h>

using testing::ElementsAre;
using Figures = tagPollPeriod::Figures;

namespace {

// Seconds since 1970 of a local time, so it depends on the zone that the fixture's constructor
// sets: 7 March, 10:00 is 1772874000 in Berlin.
double At(int month, int day, int hour, int minute = 0)
{
    return static_cast<double>(QDateTime(QDate(2026, month, day), QTime(hour, minute)).toSecsSinceEpoch());
}

class Receiver : public MainWindowStandIn {
public:
    QStringList TakeTexts()
    {
        // The log's events wait in the queue until this delivers them to customEvent().
        QApplication::sendPostedEvents(this);
        // Emptying the list lets the next call return just the texts that came after this one.
        return std::exchange(m_texts, {});
    }

private:
    void customEvent(QEvent* event) override
    {
        if (const auto* logged = SnmpEvent::From(event))
            m_texts << *logged->payload->text;
    }

    QStringList m_texts;
};

class LogFile : public testing::Test {
protected:
    LogFile()
    {
        // A fixed zone gives the stored times and the changes of clock the same values on any
        // machine. tzset() makes the C library read the variable again.
        qputenv("TZ", "Europe/Berlin");
        tzset();
        SetItemCount(1);
        m_model.m_strLogDir = ScratchPath("Traffic~~");
    }

    ~LogFile() override
    {
        qunsetenv("TZ");
        tzset();
    }

    // A row has one number more than there are items, so this decides what Write() takes as a row:
    // {5, 6, time} needs two items.
    void SetItemCount(int count)
    {
        m_model.m_Items.clear();
        while (m_model.ItemCount() < count)
            m_model.m_Items.push_back(std::make_unique<CChItPr>());
    }

    QString PathOf(const QString& name) const { return m_model.m_strLogDir + '/' + name + ".CHT"; }
    bool Write(const std::vector<double>& rows) { return m_log.WriteChartData(m_model, rows); }

    // One reader takes in the days in turn and its polls add up, so the result spans all the files
    // named.
    QList<double> Load(const QStringList& days) const
    {
        CSnmpLogFile reader;
        for (const QString& day : days)
            EXPECT_TRUE(reader.LoadRawPolls(PathOf(day))) << day.toStdString();
        return reader.Polls();
    }

    tagPollPeriod Statistics(const QString& file, const QString& stream) const
    {
        tagPollPeriod period(m_model.ItemCount());
        const zuStoragePtr storage = zuStorage::Open(PathOf(file));
        const zuStreamPtr record = storage ? storage->OpenStream(stream) : nullptr;
        // The check also does the reading: ReadPeriod() fills `period` here. A missing file or
        // stream ends the condition before a null pointer is used, and the caller then gets the
        // period unfilled.
        EXPECT_TRUE(record && period.ReadPeriod(*record)) << file.toStdString() << ' ' << stream.toStdString();
        return period;
    }

    bool IsMonthClosed(const QString& file) const
    {
        // Byte 1 of the stored record is the closed flag. The file and its stream must exist, as
        // neither pointer is tested.
        return zuStorage::Open(PathOf(file))->OpenStream("LastUpdate")->ReadBytes(33).at(1) == 1;
    }

    CChartProperties m_model;
    CSnmpLogFile m_log;
};

TEST_F(LogFile, HasItsStoredLayout)
{
    ASSERT_TRUE(Write({1.5, At(3, 7, 10)}));
    ASSERT_TRUE(Write({2.5, At(3, 7, 10, 4)}));

    const zuStoragePtr file = zuStorage::Open(PathOf("2026-03-07"));
    // A name padded with zeros to 40 bytes, then three little-endian integers. The last,
    // 0x69ab5c70, is 1772838000, the midnight in Berlin that begins 7 March.
    EXPECT_EQ(file->OpenStream("File Info")->ReadBytes(52),
              QByteArray("Brenvatic SNMP Log File").leftJustified(40, '\0') +
                  QByteArray::fromHex("02000000 01000000 705cab69"));
    // Five-minute period 120 starts at 10:00, as 10 * 60 / 5 = 120. A poll takes 12 bytes: four
    // for the time, which a row has last, then the value as a double. The poll of 10:04 follows in
    // the same stream, 240 seconds later.
    EXPECT_EQ(file->OpenStream("P120")->ReadBytes(24),
              QByteArray::fromHex("10e9ab69 000000000000f83f 00eaab69 0000000000000440"));
}

TEST_F(LogFile, RecordsAcrossDaylightSavingAndAMonthsEnd)
{
    Clock::Freeze(QDateTime(QDate(2026, 11, 1), QTime(2, 0)));
    // Every ten minutes from the 24th of October; the 25th has 25 hours. The value counts the polls.
    std::vector<double> rows;
    // The size is read before the insert, so the values start at 0: the 24th gets 0 to 143 and the
    // 25th 144 to 293.
    for (double time = At(10, 24, 0); time < At(11, 1, 1); time += 600)
        rows.insert(rows.end(), {static_cast<double>(rows.size() / 2), time});
    // 310 numbers are 155 rows, which cuts the 25th after its eleventh poll, so the second call
    // has to continue a file that exists.
    ASSERT_TRUE(m_log.WriteChartData(m_model, std::span(rows).first(310)));
    ASSERT_TRUE(m_log.WriteChartData(m_model, std::span(rows).subspan(310)));

    QStringList days;
    for (QDate day(2026, 10, 24); day <= QDate(2026, 11, 1); day = day.addDays(1))
        days << day.toString(Qt::ISODate);
    // The hour that comes twice shares its five-minute periods, so the stored order need not be
    // that of time. With both sides sorted, a lost, doubled or altered number still shows. The
    // lambda reorders `rows` itself, which is not used afterwards.
    EXPECT_THAT(Load(days), testing::WhenSorted(testing::ElementsAreArray([&] {
                    std::ranges::sort(rows);
                    return rows;
                }())));

    ASSERT_TRUE(CSnmpLogFile::TestMonthlyStatsClosed(PathOf("M2026-10")));
    // True means that the update worked, not that the month is closed: November is still running
    // at the frozen time and stays open.
    ASSERT_TRUE(CSnmpLogFile::TestMonthlyStatsClosed(PathOf("M2026-11")));
    EXPECT_TRUE(IsMonthClosed("M2026-10"));
    EXPECT_FALSE(IsMonthClosed("M2026-11"));
    EXPECT_FALSE(QFile::exists(PathOf("D2026-11-01")));

    const tagPollPeriod longDay = Statistics("M2026-10", "D25");
    EXPECT_EQ(longDay.nPolls, 150);
    // Figures are the sum, the smallest and the largest value; here the sum is 150 * 218.5 =
    // 32775.
    EXPECT_THAT(longDay.stats, ElementsAre(Figures{150 * (144 + 293) / 2.0, 144, 293}));
    // A month's periods last two hours: 24 days of 12 and one more make 289, the 25th from 2:00 to
    // 4:00. With the repeated hour that is three hours of six polls.
    EXPECT_EQ(Statistics("M2026-10", "P289").nPolls, 18);
    // Period 24 starts at 2:00, which comes twice: as poll 156, twelve steps into the day, and an
    // hour later as poll 162.
    EXPECT_THAT(Statistics("D2026-10-25", "P24").stats, ElementsAre(Figures{156 + 162, 156, 162}));
}

TEST_F(LogFile, LateRowsReachTheStatistics)
{
    Clock::Freeze(QDateTime(QDate(2026, 4, 1), QTime(0, 5)));
    // With negative values, a largest value that started from 0 would stay 0 and be noticed.
    ASSERT_TRUE(Write({-3, At(3, 31, 23, 50)}));
    ASSERT_TRUE(CSnmpLogFile::TestMonthlyStatsClosed(PathOf("M2026-03")));
    // The month has been brought up to date by now, so this row must make it sum the 31st again.
    ASSERT_TRUE(Write({-1, At(3, 31, 23, 59)}));
    ASSERT_TRUE(CSnmpLogFile::TestMonthlyStatsClosed(PathOf("M2026-03")));
    EXPECT_THAT(Statistics("M2026-03", "D31").stats, ElementsAre(Figures{-4, -3, -1}));
}

TEST_F(LogFile, ADayThatFailsKeepsItsMonthOpen)
{
    // Each day by a console of its own, which sees no change of day.
    for (const int day : {7, 8}) {
        Clock::Freeze(QDateTime(QDate(2026, 3, day), QTime(11, 0)));
        ASSERT_TRUE(CSnmpLogFile().WriteChartData(m_model, std::vector{day - 6.0, At(3, day, 10)}));
    }
    Clock::Freeze(QDateTime(QDate(2026, 4, 2), QTime(0, 0)));
    const QByteArray whole = ReadFile(PathOf("2026-03-07"));
    WriteFile(PathOf("2026-03-07"), "damaged");
    // The 7th cannot be read, so the call fails and the month stays open, but the 8th is summed
    // all the same. Once the file is restored, the same call takes in the 7th too.
    EXPECT_FALSE(CSnmpLogFile::TestMonthlyStatsClosed(PathOf("M2026-03")));
    EXPECT_FALSE(IsMonthClosed("M2026-03"));
    EXPECT_EQ(Statistics("M2026-03", "D8").nPolls, 1);

    WriteFile(PathOf("2026-03-07"), whole);
    EXPECT_TRUE(CSnmpLogFile::TestMonthlyStatsClosed(PathOf("M2026-03")));
    EXPECT_EQ(Statistics("M2026-03", "D7").nPolls, 1);
}

TEST_F(LogFile, NeverAppendsToAFileOfAnotherKind)
{
    ASSERT_TRUE(Write({1, At(3, 1, 10), 1, At(3, 2, 10)}));
    const zuStoragePtr newer = zuStorage::Open(PathOf("2026-03-02"), StorageMode::ReadWrite);
    const zuStreamPtr info = newer->OpenStream("File Info");
    // Skips the name and replaces the 2 and 1 behind it. The new 2 equals the item count set
    // below, which leaves the 3 as the reason to refuse this file.
    info->Seek(40);
    *info << qint32{3} << qint32{2};
    ASSERT_TRUE(newer->Commit());
    WriteFile(PathOf("2026-03-03"), "somebody else's");

    SetItemCount(2);
    // Day 1 holds rows of one item, day 2 the changed numbers, and day 3 is no log at all. Each
    // must refuse the row and keep its bytes.
    for (const int day : {1, 2, 3}) {
        const QString path = PathOf(QString("2026-03-0%1").arg(day));
        const QByteArray before = ReadFile(path);
        EXPECT_FALSE(Write({5, 6, At(3, day, 11)})) << day;
        EXPECT_TRUE(ReadFile(path) == before) << day;
    }
    EXPECT_TRUE(Write({5, 6, At(3, 4, 11)}));
}

TEST_F(LogFile, ARunOfFailedWritesPostsOneEvent)
{
    Receiver console;
    const auto failure = [this](const char* day) {
        return "Failed to write the trending log \"" + PathOf(day) + "\".";
    };
    // A file under the folder's name prevents the folder, so no day can be written.
    WriteFile(m_model.m_strLogDir, "in the folder's place");
    EXPECT_FALSE(Write({1, At(3, 1, 10), 2, At(3, 2, 10)}));
    EXPECT_FALSE(Write({3, At(3, 2, 11)}));
    // Two calls failed for rows of two days, yet there is one event, which names the first day.
    EXPECT_THAT(console.TakeTexts(), ElementsAre(failure("2026-03-01")));

    QFile::remove(m_model.m_strLogDir);
    // A write that succeeds ends the run, so the next failure is reported again.
    EXPECT_TRUE(Write({4, At(3, 2, 12)}));
    WriteFile(PathOf("2026-03-03"), "somebody else's");
    EXPECT_FALSE(Write({5, At(3, 3, 10)}));
    EXPECT_THAT(console.TakeTexts(), ElementsAre(failure("2026-03-03")));
    EXPECT_THAT(Load({"2026-03-02"}), ElementsAre(4, At(3, 2, 12)));
}

TEST_F(LogFile, LoadingReportsItsProgressAndCanBeAborted)
{
    ASSERT_TRUE(Write({1, At(3, 7, 8, 20), 2, At(3, 7, 8, 30)}));
    std::vector<int> reached;
    ASSERT_TRUE(m_log.LoadRawPolls(PathOf("2026-03-07"), [&reached](int period) { reached.push_back(period); }));
    // The rows lie in periods 100 and 102; the callback is told of the second alone.
    EXPECT_THAT(reached, ElementsAre(102));

    m_log.AbortLoad();
    EXPECT_TRUE(m_log.LoadRawPolls(PathOf("2026-03-07")));
    // Loads add up, so a second full load would make this 8. The aborted one returns true but adds
    // nothing.
    EXPECT_EQ(m_log.Polls().size(), 4);
}

TEST_F(LogFile, AConsoleCanWriteAndSumUpADayStepByStep)
{
    const QString path = PathOf("2026-03-07");
    EXPECT_FALSE(m_log.Open5minStream(120));
    ASSERT_TRUE(m_log.OpenLogFile(m_model, QDate(2026, 3, 7)));
    for (const int hour : {10, 12}) {
        ASSERT_TRUE(CSnmpLogFile::WritePoll(*m_log.Open5minStream(hour * 12), static_cast<quint32>(At(3, 7, hour)),
                                            std::vector<double>{1.0 * hour}));
    }
    ASSERT_TRUE(m_log.Commit());

    // The argument is the period to stop before: 121 takes in 10:00, in period 120, but not 12:00,
    // in period 144.
    ASSERT_TRUE(m_log.UpdateDailyFile(121));
    const tagLAST_UPDATE_DAILY partial = CSnmpLogFile::ReadLastUpdate(*zuStorage::Open(PathOf("D2026-03-07")));
    EXPECT_EQ(std::pair(partial.nLastPeriod, int{partial.bClosed}), std::pair(120, 0));

    ASSERT_TRUE(m_log.UpdateDailyFile(CSnmpLogFile::PeriodsPerDay));
    EXPECT_THAT(Statistics("M2026-03", "D7").stats, ElementsAre(Figures{22, 10, 12}));
    const auto done = CSnmpLogFile::GetMonthlyStg(CSnmpLogFile::LogPathToMonthlyPath(path)).lastUpdate.bDayDone;
    // The flags count from 0 and days from 1, so the first flag that is set must be number 6.
    EXPECT_EQ(std::ranges::find(done, 1) - done.begin() + 1, CSnmpLogFile::LogPathToDayOfMonth(path));

    m_log.MakeRoomForPolls(500);
    // With one item a poll is two numbers, hence 1000 for 500 polls.
    EXPECT_GE(m_log.Polls().capacity(), 1000);
}

TEST_F(LogFile, TheChangeOfDayAdvancesTheStatisticsOfTheDayBefore)
{
    const std::vector<double> before{1, At(3, 7, 1), 2, At(3, 7, 23)};
    const std::vector<double> after{3, At(3, 8, 0) + 5};
    // In one call, and in a call of its own, as a host that writes each poll makes it.
    for (const bool oneCall : {true, false}) {
        SCOPED_TRACE(oneCall ? "one call" : "two calls");
        // A folder for each pass keeps the second from finding the files of the first.
        m_model.m_strLogDir = ScratchPath(oneCall ? "one call" : "two calls");
        CSnmpLogFile log;
        if (oneCall) {
            Clock::Freeze(QDateTime(QDate(2026, 3, 8), QTime(0, 0, 10)));
            std::vector<double> rows = before;
            rows.insert(rows.end(), after.begin(), after.end());
            ASSERT_TRUE(log.WriteChartData(m_model, rows));
        } else {
            Clock::Freeze(QDateTime(QDate(2026, 3, 7), QTime(23, 0, 10)));
            ASSERT_TRUE(log.WriteChartData(m_model, before));
            Clock::Freeze(QDateTime(QDate(2026, 3, 8), QTime(0, 0, 10)));
            ASSERT_TRUE(log.WriteChartData(m_model, after));
        }
        const zuStoragePtr daily = zuStorage::Open(PathOf("D2026-03-07"));
        ASSERT_TRUE(daily);
        const tagLAST_UPDATE_DAILY progress = CSnmpLogFile::ReadLastUpdate(*daily);
        // 287 is the last period of a day. Closing runs up to it although the last poll is in 276.
        EXPECT_EQ(std::pair(progress.nLastPeriod, int{progress.bClosed}), std::pair(287, 1));
        EXPECT_THAT(Statistics("D2026-03-07", "P12").stats, ElementsAre(Figures{1, 1, 1}));
        EXPECT_THAT(Statistics("D2026-03-07", "P276").stats, ElementsAre(Figures{2, 2, 2}));
        // Six days of 12 two-hour periods and 11 more make 83, the 7th from 22:00.
        EXPECT_THAT(Statistics("M2026-03", "P83").stats, ElementsAre(Figures{2, 2, 2}));
        EXPECT_THAT(Statistics("M2026-03", "D7").stats, ElementsAre(Figures{3, 1, 2}));
        EXPECT_FALSE(QFile::exists(PathOf("D2026-03-08")));
    }
}

TEST_F(LogFile, ALateRowForADayThatIsOverLeavesItsStatisticsComplete)
{
    Clock::Freeze(QDateTime(QDate(2026, 3, 7), QTime(23, 50)));
    ASSERT_TRUE(Write({1, At(3, 7, 23, 45)}));
    EXPECT_FALSE(QFile::exists(PathOf("D2026-03-07")));

    // The rows that a chart still held at midnight, and one that comes after the day was completed.
    Clock::Freeze(QDateTime(QDate(2026, 3, 8), QTime(0, 1)));
    // The day is over by the clock, so this write also completes its statistics: 1 + 2 = 3.
    ASSERT_TRUE(Write({2, At(3, 7, 23, 55)}));
    EXPECT_THAT(Statistics("M2026-03", "D7").stats, ElementsAre(Figures{3, 1, 2}));
    ASSERT_TRUE(Write({4, At(3, 7, 23, 59)}));
    // 23:55 and 23:59 share period 287, which sums 2 and 4. The day in the month's file adds the 1
    // of 23:45 and comes to 7.
    EXPECT_THAT(Statistics("D2026-03-07", "P287").stats, ElementsAre(Figures{6, 2, 4}));
    EXPECT_THAT(Statistics("M2026-03", "D7").stats, ElementsAre(Figures{7, 1, 4}));
    const zuStoragePtr daily = zuStorage::Open(PathOf("D2026-03-07"));
    ASSERT_TRUE(daily);
    EXPECT_TRUE(CSnmpLogFile::ReadLastUpdate(*daily).bClosed);
}

TEST_F(LogFile, ConvertsAnOldLogWithoutShiftingLiveLogging)
{
    QDir().mkpath(m_model.m_strLogDir);
    m_model.m_strTitle = "Old chart";
    const std::unique_ptr<CompoundFile> old = CreateDoc(PathOf("2026-07-01"));
    CArchive(old->CreateStream("00")->Data(), CArchive::Store) << 7.0 << At(7, 1, 0, 10);
    // The time 3 * 360000 is in hundredths of a second since midnight and reads back as 3:00. The
    // 9 has no time behind it and is dropped.
    CArchive(old->CreateStream("03")->Data(), CArchive::Store) << 8.0 << 3 * 360000.0 << 9.0;
    ASSERT_TRUE(old->Commit());
    // Without the chart's properties Open() refuses the file, which still opens as a document.
    EXPECT_FALSE(m_log.Open(PathOf("2026-07-01")));
    EXPECT_TRUE(OpenDoc(PathOf("2026-07-01")));

    CArchive(old->CreateStream("ChartProp")->Data(), CArchive::Store).WriteObject(&m_model);
    ASSERT_TRUE(old->Commit());
    EXPECT_THAT(Load({"2026-07-01"}), ElementsAre(7, At(7, 1, 0, 10), 8, At(7, 1, 3)));
    ASSERT_TRUE(m_log.Open(PathOf("2026-07-01")));
    EXPECT_EQ(m_log.m_ChartProps.m_strTitle, "Old chart");

    ASSERT_TRUE(Write({1, At(7, 2, 10)}));
    EXPECT_TRUE(zuStorage::Open(PathOf("2026-07-02"))->OpenStream("P120"));
}

TEST_F(LogFile, AConvertedOldLogKeepsItsRowsAtMidnightInTimeOrder)
{
    QDir().mkpath(m_model.m_strLogDir);
    for (const int month : {1, 7}) { // Without and with daylight saving time.
        const QString name = QString("2026-%1-10").arg(month, 2, 10, QChar('0'));
        const std::unique_ptr<CompoundFile> old = CreateDoc(PathOf(name));
        CArchive(old->CreateStream("ChartProp")->Data(), CArchive::Store).WriteObject(&m_model);
        CArchive(old->CreateStream("00")->Data(), CArchive::Store)
            << 1.0 << At(month, 10, 0) << 2.0 << At(month, 10, 1);
        CArchive(old->CreateStream("23")->Data(), CArchive::Store)
            << 3.0 << At(month, 10, 23, 55) << 4.0 << At(month, 11, 0);
        ASSERT_TRUE(old->Commit());
        // The last row is the next day's midnight. Placed by its time of day it would go to period
        // 0, ahead of the others.
        EXPECT_THAT(Load({name}), ElementsAre(1, At(month, 10, 0), 2, At(month, 10, 1), 3, At(month, 10, 23, 55), 4,
                                              At(month, 11, 0)))
            << name.toStdString();
    }
}

TEST(ReportSettings, OlderSchemasGetTheirDefaults)
{
    QByteArray bytes = QByteArray::fromHex("ffff 0100 1100") + "CReportProperties" +
                       QByteArray::fromHex("0700 0000 01000000 02000000") + QByteArray(18, '\1') +
                       QByteArray::fromHex("0100 ffff 0000 0b00") + "CReportItem\2in" + QByteArray(32, '\0');
    const auto loaded = CArchive(bytes, CArchive::Load).ReadObject<CReportProperties>();
    QByteArray stored;
    CArchive(stored, CArchive::Store).WriteObject(loaded.get());
    // Skips the class tag, three 2-byte words and 17 letters. The 7, 1 and 2 come from the old
    // bytes, which hold no 0x3c; the two words of 60 are filled in on loading.
    EXPECT_EQ(stored.sliced(23, 18), QByteArray::fromHex("00000000 0700 3c00 3c00 01000000 02000000"));
    EXPECT_EQ(CArchive(stored, CArchive::Load).ReadObject<CReportProperties>()->m_items.at(0)->m_text, "in");
}

} // namespace
