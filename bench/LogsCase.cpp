/*
 * Measures how the chart log and the storage beneath it cope with size. One day of polls is
 * written flush by flush and then loaded back, and the medians of the first and last flushes show
 * whether appending slows as the file grows. A separate storage with many small streams is timed
 * last.
 */
#include "BenchCase.h"

#include <platform/system/Clock.h>
#include <platform/system/DataFolder.h>
#include <zusnmp/SnmpLogFile.h>

#include <algorithm>

namespace {

constexpr int LoggedItems = 100;
constexpr int PollSeconds = 5;
constexpr int PollsPerFlush = 12;
// A flush holds 12 polls of 5 seconds, which is one minute, so a day has 1440 flushes.
constexpr int FlushesPerDay = 24 * 60;
constexpr int FlushesCompared = 120;
constexpr int StorageFolders = 560;
// 560 folders with 99 streams each are 55440 streams; with the folders themselves that makes the
// 56000 elements named in the figure.
constexpr int StreamsPerFolder = 99;

// Takes a copy, since it sorts. The list must not be empty; for an even count this is the upper of
// the two middle values.
double Median(QList<double> values)
{
    std::ranges::sort(values);
    return values[values.size() / 2];
}

/// The time that each of a day's flushes took, in milliseconds.
QList<double> RecordDay(const CChartProperties& model, const QDateTime& midnight)
{
    CSnmpLogFile log;
    QList<double> durations;
    auto time = static_cast<double>(midnight.toSecsSinceEpoch());
    for (int flush = 0; flush < FlushesPerDay; ++flush) {
        std::vector<double> rows;
        // The time runs on from one flush to the next, so the last of the day's 17280 polls is at
        // 86395 seconds after midnight.
        for (int poll = 0; poll < PollsPerFlush; ++poll, time += PollSeconds) {
            // A row is the 100 item values followed by the time, 101 numbers in all. RunLogs
            // divides by that width to get the number of rows.
            rows.insert(rows.end(), LoggedItems, flush + poll);
            rows.push_back(time);
        }
        QElapsedTimer timer;
        timer.start();
        // An empty list tells the caller that a write failed.
        if (!log.WriteChartData(model, rows))
            return {};
        durations << Milliseconds(timer);
    }
    return durations;
}

bool WriteManyElements()
{
    const zuStoragePtr storage = zuStorage::Create(DataFolder::Path() + "/elements");
    for (int folderNumber = 0; storage && folderNumber < StorageFolders; ++folderNumber) {
        const zuStreamPtr folder = storage->CreateFolder(QString::number(folderNumber));
        for (int number = 0; folder && number < StreamsPerFolder; ++number) {
            if (const zuStreamPtr stream = folder->CreateStream(QString::number(number)))
                *stream << number << stream->Name();
        }
    }
    return storage && storage->Commit();
}

int RunLogs(const QStringList&)
{
    CChartProperties model;
    model.m_strLogDir = DataFolder::Path();
    while (model.ItemCount() < LoggedItems)
        model.m_Items.push_back(std::make_unique<CChItPr>());
    const QDateTime midnight = QDate(2026, 1, 15).startOfDay();
    // Set to the day of the polls, the same date that names the file loaded below.
    Clock::Freeze(midnight);

    const QList<double> durations = RecordDay(model, midnight);
    QElapsedTimer timer;
    timer.start();
    CSnmpLogFile log;
    if (durations.isEmpty() || !log.LoadRawPolls(model.m_strLogDir + "/2026-01-15.CHT"))
        return EXIT_FAILURE;
    PrintFigure("load_day_ms", Milliseconds(timer));
    PrintFigure("rows_loaded", static_cast<double>(log.Polls().size()) / (LoggedItems + 1));
    // 120 flushes are the first two hours of the day; the next figure takes the last two.
    PrintFigure("append_at_start_ms", Median(durations.first(FlushesCompared)));
    PrintFigure("append_at_end_ms", Median(durations.last(FlushesCompared)));

    timer.restart();
    if (!WriteManyElements())
        return EXIT_FAILURE;
    PrintFigure("write_56000_elements_ms", Milliseconds(timer));
    return EXIT_SUCCESS;
}

const BenchCase logs("logs", "", RunLogs);

} // namespace
