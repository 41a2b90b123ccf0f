/*
 * Writes rows of polled values into one log file per day, with a stream for each period of the
 * day. WriteChartData() splits the rows into runs of one day, has the day before completed, and
 * passes each run to WriteDay(), which splits it again by period. A row is one double per item
 * with the time last, so row size is always the item count plus one. The methods share the open
 * storage, its path and m_tLastPoll, and OpenLogFile() has to succeed before streams are opened or
 * a commit is made.
 */
#include <zusnmp/SnmpLogFile.h>

#include "core/Dates.h"
#include "model/logs/LogFormat.h"

#include <platform/system/Clock.h>
#include <platform/system/Files.h>
#include <zusnmp/EventRecord.h>

using namespace LogFormat;

namespace {

quint32 TimeOfRow(std::span<const double> row)
{
    // Going through qint64 keeps the conversion defined for a time outside the range of quint32,
    // which then wraps.
    return static_cast<quint32>(static_cast<qint64>(row.back()));
}

QDate DayOfRow(std::span<const double> row)
{
    // The date is in local time, so a day starts at local midnight.
    return QDateTime::fromSecsSinceEpoch(TimeOfRow(row)).date();
}

int PeriodOfRow(std::span<const double> row)
{
    return GetSecondsOfDay(TimeOfRow(row)) / SecondsPerPeriod;
}

/// Takes from the front of `rows` those that have the same key as the first.
std::span<const double> TakeRun(std::span<const double>& rows, size_t rowSize, auto keyOfRow)
{
    // `rows` must hold at least one whole row, and its size must be a multiple of rowSize.
    const auto key = keyOfRow(rows.first(rowSize));
    size_t end = rowSize;
    while (end < rows.size() && keyOfRow(rows.subspan(end, rowSize)) == key)
        end += rowSize;
    // Only adjacent rows form a run. With a rowSize of 4 and 12 values whose first two rows share
    // a key, `end` is 8: those 8 values are returned and 4 stay in `rows`.
    return std::exchange(rows, rows.subspan(end)).first(end);
}

} // namespace

bool CSnmpLogFile::WriteChartData(const CChartProperties& props, std::span<const double> rows)
{
    const size_t rowSize = props.m_Items.size() + 1;
    // TakeRun() relies on whole rows. Having no rows at all is no failure and gives true.
    if (props.m_Items.empty() || rows.size() % rowSize != 0)
        return false;

    bool allWritten = true;
    while (!rows.empty()) {
        const std::span<const double> ofOneDay = TakeRun(rows, rowSize, DayOfRow);
        const std::span<const double> firstRow = ofOneDay.first(rowSize);
        // This needs m_tLastPoll as the earlier rows left it, so it comes before the assignment
        // below.
        CompleteDayBefore(props, DayOfRow(firstRow));
        const bool written = WriteDay(props, DayOfRow(firstRow), ofOneDay);
        if (written)
            m_tLastPoll = TimeOfRow(ofOneDay.last(rowSize));
        Close();
        // Only the first of several failures in a row posts an event, and a success rearms it,
        // also across calls. Failure, failure, success, failure posts for the first and the last.
        if (!std::exchange(m_failureReported, !written) && !written)
            PostSnmpEvent(SnmpEventSeverity, EventCode::Error, m_device,
                          Files::WithWriteError(QString("Failed to write the trending log \"%1\".").arg(m_szPath),
                                                m_szPath, Files::ReasonLayout::SameLine));
        // A day that fails does not keep the later ones from being written.
        allWritten = allWritten && written;
    }
    return allWritten;
}

void CSnmpLogFile::CompleteDayBefore(const CChartProperties& props, QDate day)
{
    // Whether the rows before came in this call or in an earlier one. A failure is left to the console's upkeep,
    // which completes the days that are not, and reports it.
    if (m_tLastPoll == 0)
        return;
    const QDate lastDay = QDateTime::fromSecsSinceEpoch(m_tLastPoll).date();
    // The existence check comes first because OpenLogFile() would otherwise create a file for that
    // day.
    if (lastDay < day && Files::Exists(DataFilePath(props.m_strLogDir, lastDay)) && OpenLogFile(props, lastDay))
        UpdateDailyFile(PeriodsPerDay);
    Close();
}

bool CSnmpLogFile::WriteDay(const CChartProperties& props, QDate day, std::span<const double> rows)
{
    if (!OpenLogFile(props, day))
        return false;

    const size_t rowSize = props.m_Items.size() + 1;
    while (!rows.empty()) {
        std::span<const double> ofOnePeriod = TakeRun(rows, rowSize, PeriodOfRow);
        const zuStreamPtr stream = Open5minStream(PeriodOfRow(ofOnePeriod.first(rowSize)));
        for (; stream && !ofOnePeriod.empty(); ofOnePeriod = ofOnePeriod.subspan(rowSize))
            WritePoll(*stream, TimeOfRow(ofOnePeriod.first(rowSize)), ofOnePeriod.first(rowSize - 1));
    }
    if (!Commit())
        return false;
    // Rows of a day that is over may come after its statistics were completed, which are then worked out anew.
    if (day < Clock::Now().date()) {
        DiscardStatistics(m_szPath);
        UpdateDailyFile(PeriodsPerDay);
    }
    return true;
}

bool CSnmpLogFile::OpenLogFile(const CChartProperties& props, QDate day)
{
    Close();
    // Set before anything can fail, since the caller names this path in its event.
    m_szPath = DataFilePath(props.m_strLogDir, day);
    if (props.m_strLogDir.isEmpty())
        return false;

    if (!Files::Exists(m_szPath)) {
        if (Files::CreateFolderPath(props.m_strLogDir) && CreateLogSettingFile(props))
            m_pStorage = CreateLogFile(m_szPath, props.ItemCount(), day);
        m_nItems = props.ItemCount();
        return m_pStorage != nullptr;
    }

    m_pStorage = zuStorage::Open(m_szPath, StorageMode::ReadWrite);
    if (!m_pStorage && Convert(m_szPath))
        m_pStorage = zuStorage::Open(m_szPath, StorageMode::ReadWrite);
    // Records hold no item count, so a file made for another number of items must not be added to.
    if (LoadFileInfo() != FileInfo::Valid || m_nItems != props.ItemCount())
        Close();
    return m_pStorage != nullptr;
}

zuStreamPtr CSnmpLogFile::Open5minStream(int period)
{
    return m_pStorage ? OpenPeriodStream(*m_pStorage, period) : nullptr;
}

bool CSnmpLogFile::WritePoll(zuStream& stream, quint32 time, std::span<const double> values)
{
    stream << time;
    // Raw doubles follow the time, which comes first here though it is last in a row. Three items
    // take 24 bytes.
    stream.Write(values.data(), static_cast<qint64>(values.size_bytes()));
    return stream.Good();
}

bool CSnmpLogFile::Commit()
{
    return m_pStorage && m_pStorage->Commit();
}

bool CSnmpLogFile::CreateLogSettingFile(const CChartProperties& props)
{
    const QString path = SettingsPath(props.m_strLogDir);
    // A settings file that opens is kept as it is, even if `props` has changed since.
    return zuStorage::Open(path) || SaveLogSettingsFile(path, props);
}

bool CSnmpLogFile::SaveLogSettingsFile(const QString& path, const CChartProperties& props)
{
    const zuStoragePtr file = zuStorage::Create(path);
    const zuStreamPtr info = file ? file->CreateStream(FileInfoStream) : nullptr;
    if (!info)
        return false;
    WriteIdentification(*info);
    try {
        // The archive is a temporary, so it is destroyed before Commit() is reached.
        CArchive(*info, CArchive::Store).WriteObject(&props);
    } catch (const CArchiveException&) {
        return false;
    }
    return file->Commit();
}
