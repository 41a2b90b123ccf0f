/*
 * Counts or deletes the log files of one folder, choosing them by name pattern and judging their
 * age by the date in the name, not by file times.
 */
#include "model/logs/LogErasure.h"

#include <platform/system/Clock.h>
#include <platform/system/Files.h>
#include <zusnmp/SnmpLogFile.h>

#include <QDir>

namespace {

QFileInfoList ListLogs(const QString& folder, LogFiles files)
{
    const char* pattern = files == LogFiles::EventLogs ? "*.HST" : files == LogFiles::Trending ? "*.CHT" : "[0-9]*.CHT";
    return QDir(Files::Resolve(folder)).entryInfoList({pattern}, QDir::Files);
}

/// The last day that a file holds; invalid for one that belongs to no day.
QDate TimeFromLogName(const QString& name)
{
    // A monthly file is as old as its last day: M2026-02.CHT gives 2026-02-28, so it stays until
    // the whole month is out of range.
    if (name.startsWith('M', Qt::CaseInsensitive))
        return CSnmpLogFile::MmYyyyFromMonthlyPath(name).addMonths(1).addDays(-1);
    return CSnmpLogFile::TimeFromPath(name.startsWith('D', Qt::CaseInsensitive) ? name.sliced(1) : name);
}

} // namespace

LogTally CountLogs(const QString& folder, LogFiles files)
{
    LogTally tally;
    for (const QFileInfo& file : ListLogs(folder, files)) {
        tally.bytes += file.size();
        ++tally.count;
    }
    return tally;
}

QStringList EraseLogs(const QString& folder, LogFiles files, int daysKept)
{
    const QDate firstKept = Clock::Now().date().addDays(-daysKept);
    QStringList failed;
    for (const QFileInfo& file : ListLogs(folder, files)) {
        const QDate day = TimeFromLogName(file.fileName());
        // With 7 days kept on 2026-03-10, firstKept is 2026-03-03: the file of 03-02 goes, that of
        // 03-03 stays. A name without a date, such as Settings.CHT, goes only when daysKept is 0.
        if ((daysKept == 0 || (day.isValid() && day < firstKept)) && !QFile::remove(file.filePath()))
            failed << file.filePath();
    }
    return failed;
}
