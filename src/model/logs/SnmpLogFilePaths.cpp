/*
 * Derives the names of a log folder's files from one another, and reads dates back out of them.
 * The functions that take a path work on fixed character positions of the file name and never open
 * the file.
 */
#include <zusnmp/SnmpLogFile.h>

#include "core/Paths.h"

#include <platform/system/Files.h>

#include <QFileInfo>

namespace {

constexpr int FirstYear = 1991;
constexpr int MonthLength = 7; // "2026-03"
constexpr int DayLength = 10;  // "2026-03-07"

QString NameOf(const QString& path)
{
    return QFileInfo(Files::ToNative(path)).fileName();
}

/// A day that its month does not have runs on into the next month.
QDate ToDate(const QString& text)
{
    // Days up to 31 are accepted for every month and counted on from its first day, so 2026-02-30
    // becomes 2026-03-02.
    constexpr int MostDays = 31;
    const QDate month(text.left(4).toInt(), text.mid(5, 2).toInt(), 1);
    const int day = text.mid(8, 2).toInt();
    return month.year() >= FirstYear && day >= 1 && day <= MostDays ? month.addDays(day - 1) : QDate();
}

} // namespace

QString CSnmpLogFile::SettingsPath(const QString& logFolder)
{
    return CombinePath(logFolder, "Settings.CHT");
}

QString CSnmpLogFile::LogPathToDailyPath(const QString& path)
{
    return CombinePath(GetFolderOfPath(path), 'D' + NameOf(path));
}

QString CSnmpLogFile::LogPathToMonthlyPath(const QString& path)
{
    const QString name = NameOf(path);
    // The day is cut out between the two lengths: 2026-03-07.CHT gives 2026-03 and .CHT, hence
    // M2026-03.CHT.
    return CombinePath(GetFolderOfPath(path), 'M' + name.left(MonthLength) + name.mid(DayLength));
}

QDate CSnmpLogFile::TimeFromPath(const QString& path)
{
    return ToDate(NameOf(path));
}

QDate CSnmpLogFile::MmYyyyFromMonthlyPath(const QString& path)
{
    return ToDate(NameOf(path).mid(1, MonthLength) + "-01");
}

int CSnmpLogFile::LogPathToDayOfMonth(const QString& path)
{
    const QDate day = TimeFromPath(path);
    return day.isValid() ? day.day() : -1;
}
