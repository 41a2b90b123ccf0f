/*
 * Condenses the polls of a day into five-minute records, and these into the two-hour and daily
 * records of a monthly file. UpdateDailyFile() continues where the last commit stopped, and hands
 * a complete day to UpdateMonthlyFile(). Each statistics file notes its progress in a LastUpdate
 * stream that is committed together with the records, so that both always match. The Test
 * functions catch up on what is still open, while DiscardStatistics() resets a day to be worked
 * out anew.
 */
#include <zusnmp/SnmpLogFile.h>

#include "core/Paths.h"
#include "model/logs/LogFormat.h"

#include <platform/system/Clock.h>
#include <platform/system/Files.h>

#include <QFile>

using namespace LogFormat;

namespace {

constexpr int BlocksPerDay = 12;
// 288 / 12 gives 24 periods of five minutes, which make two hours.
constexpr int PeriodsPerBlock = CSnmpLogFile::PeriodsPerDay / BlocksPerDay;
const QString LastUpdateStream = QStringLiteral("LastUpdate");

template <typename Record>
Record ReadProgress(const zuStorage& file)
{
    Record record;
    const zuStreamPtr stream = file.OpenStream(LastUpdateStream);
    // A short read may have filled part of the record, so a fresh one is returned instead.
    return stream && stream->Read(&record, sizeof record) == sizeof record ? record : Record();
}

bool CommitWithLastUpdate(zuStorage& file, const auto& record)
{
    if (const zuStreamPtr stream = file.CreateStream(LastUpdateStream))
        stream->Write(&record, sizeof record);
    return file.Commit();
}

/// Statistics can be worked out again, so a file that does not open is replaced.
zuStoragePtr OpenStatistics(const QString& path)
{
    zuStoragePtr file = zuStorage::Open(path, StorageMode::ReadWrite);
    return file ? std::move(file) : zuStorage::Create(path);
}

bool WriteRecord(zuStorage& file, const QString& name, const tagPollPeriod& period)
{
    const zuStreamPtr stream = file.CreateStream(name);
    return stream && period.WritePeriod(*stream);
}

tagPollPeriod SumBlock(const zuStorage& daily, int block, int items)
{
    tagPollPeriod sum(items);
    tagPollPeriod period(items);
    // Block 1, for example, covers the periods 24 to 47.
    for (int index = block * PeriodsPerBlock; index < (block + 1) * PeriodsPerBlock; ++index) {
        const zuStreamPtr stream = daily.OpenStream(PeriodStream(index));
        // A failed read leaves the figures of an earlier record in period, so they are added only
        // after a successful one.
        if (stream && period.ReadPeriod(*stream))
            sum.AddPeriod(period);
    }
    return sum;
}

} // namespace

tagLAST_UPDATE_DAILY CSnmpLogFile::ReadLastUpdate(const zuStorage& daily)
{
    return ReadProgress<tagLAST_UPDATE_DAILY>(daily);
}

CSnmpLogFile::MonthlyFile CSnmpLogFile::GetMonthlyStg(const QString& path)
{
    MonthlyFile file{OpenStatistics(path), {}};
    if (file.storage)
        file.lastUpdate = ReadProgress<tagLAST_UPDATE_MONTHLY>(*file.storage);
    return file;
}

bool CSnmpLogFile::RecordPeriod(zuStorage& file, int index, const tagPollPeriod& period)
{
    return WriteRecord(file, PeriodStream(index), period);
}

bool CSnmpLogFile::UpdateDailyFile(int endPeriod)
{
    const zuStoragePtr daily = m_pStorage && m_nItems > 0 ? OpenStatistics(LogPathToDailyPath(m_szPath)) : nullptr;
    if (!daily)
        return false;

    const auto lock = m_pStorage->LockForReading();
    auto record = ReadLastUpdate(*daily);
    record.nLastPeriod = std::max(record.nLastPeriod, -1);
    // nLastPeriod is the last period already included. From -1 and with an endPeriod of 3, the
    // loop adds the periods 0, 1 and 2. A period is not visited again, so polls that arrive for it
    // later need DiscardStatistics() first.
    while (record.nLastPeriod < std::min(endPeriod, PeriodsPerDay) - 1) {
        if (!AddPeriodToDay(*daily, ++record.nLastPeriod))
            return false;
    }
    if (endPeriod >= PeriodsPerDay) {
        // The month comes before the closing mark: if it fails, nothing is committed here, and the
        // day is not taken for closed. The open storage is passed on because its new records are
        // not committed yet.
        if (!UpdateMonthlyFile(*daily))
            return false;
        record.bClosed = true;
    }
    return CommitWithLastUpdate(*daily, record);
}

bool CSnmpLogFile::AddPeriodToDay(zuStorage& daily, int period) const
{
    tagPollPeriod figures(m_nItems);
    if (const zuStreamPtr polls = m_pStorage->OpenStream(PeriodStream(period))) {
        // The size of the vector tells ReadPoll() how many values to read.
        for (SnmpLogPoll poll{.values = std::vector<double>(m_nItems)}; ReadPoll(*polls, poll);)
            figures.AddPoll(poll);
    }
    // A period without polls gets no record and still counts as done. Damage is asked for after
    // reading, since a stream that ends early looks like one without further polls.
    return !m_pStorage->IsDamaged() && (figures.nPolls == 0 || RecordPeriod(daily, period, figures));
}

bool CSnmpLogFile::UpdateMonthlyFile(const zuStorage& daily) const
{
    const QDate day = TimeFromPath(m_szPath);
    auto [monthly, record] = day.isValid() ? GetMonthlyStg(LogPathToMonthlyPath(m_szPath)) : MonthlyFile();
    if (!monthly)
        return false;
    // Either mark ends the work with success, so both must be cleared before a day can be added
    // again.
    if (record.bClosed || record.Done(day))
        return true;

    const auto lock = daily.LockForReading();
    tagPollPeriod wholeDay(m_nItems);
    for (int block = 0; block < BlocksPerDay; ++block) {
        const tagPollPeriod sum = SumBlock(daily, block, m_nItems);
        // Blocks are numbered through the month: day 7 takes 72 to 83. Empty blocks are written
        // too, which replaces the figures of an earlier run.
        if (!RecordPeriod(*monthly, (day.day() - 1) * BlocksPerDay + block, sum))
            return false;
        wholeDay.AddPeriod(sum);
    }
    record.Done(day) = true;
    // The mark for the day reaches the file only with this commit, after all its records have been
    // written.
    return !daily.IsDamaged() && WriteRecord(*monthly, 'D' + QString::number(day.day()), wholeDay) &&
           CommitWithLastUpdate(*monthly, record);
}

bool CSnmpLogFile::TestDailyStatsClosed(const QString& path, bool force)
{
    // With force, the closing mark of the day is not trusted to mean that the month has it too.
    // UpdateDailyFile() then skips the periods already included and goes on to the month.
    if (const zuStoragePtr daily = force ? nullptr : zuStorage::Open(LogPathToDailyPath(path));
        daily && ReadLastUpdate(*daily).bClosed)
        return true;
    CSnmpLogFile log;
    return log.Open(path) && log.UpdateDailyFile(PeriodsPerDay);
}

bool CSnmpLogFile::TestMonthlyStatsClosed(const QString& monthlyPath)
{
    const QDate first = MmYyyyFromMonthlyPath(monthlyPath);
    if (!first.isValid())
        return false;
    const QDate today = Clock::Now().date();
    const QDate nextMonth = first.addMonths(1);
    const bool isOver = nextMonth <= today;

    const zuStoragePtr before = zuStorage::Open(monthlyPath);
    auto record = before ? ReadProgress<tagLAST_UPDATE_MONTHLY>(*before) : tagLAST_UPDATE_MONTHLY();
    // A month that is still running is examined again even if it is marked closed.
    if (isOver && record.bClosed)
        return true;

    bool complete = true;
    for (QDate day = first; day < nextMonth; day = day.addDays(1)) {
        const QString path = DataFilePath(GetFolderOfPath(monthlyPath), day);
        // A past day without a data file counts as done, as there is nothing to add. Today and
        // later days are never done, but do not make the month incomplete either.
        record.Done(day) =
            day < today && (record.Done(day) || !Files::Exists(path) || TestDailyStatsClosed(path, true));
        complete = complete && (record.Done(day) || day >= today);
    }
    record.bClosed = isOver && complete;
    // The file is opened anew after the loop, because UpdateMonthlyFile() may have created it or
    // committed records to it meanwhile. The progress is stored even when a day failed, so that
    // the next call repeats only what is left.
    const zuStoragePtr monthly = OpenStatistics(monthlyPath);
    return monthly && CommitWithLastUpdate(*monthly, record) && complete;
}

bool CSnmpLogFile::IsMonthClosed(const QString& monthlyPath)
{
    const zuStoragePtr monthly = zuStorage::Open(monthlyPath);
    return monthly && ReadProgress<tagLAST_UPDATE_MONTHLY>(*monthly).bClosed;
}

void CSnmpLogFile::DiscardStatistics(const QString& path)
{
    QFile::remove(Files::Resolve(LogPathToDailyPath(path)));
    if (const zuStoragePtr monthly = zuStorage::Open(LogPathToMonthlyPath(path), StorageMode::ReadWrite)) {
        auto record = ReadProgress<tagLAST_UPDATE_MONTHLY>(*monthly);
        // UpdateMonthlyFile() would return early on either mark. The old figures stay in the month
        // until the day is added again.
        record.bClosed = record.Done(TimeFromPath(path)) = false;
        CommitWithLastUpdate(*monthly, record);
    }
}
