#pragma once

#include <QStringList>

enum class LogFiles {
    EventLogs,
    Trending,
    RawTrending, ///< The daily data files only.
};

struct LogTally {
    qint64 bytes = 0;
    int count = 0;
};

LogTally CountLogs(const QString& folder, LogFiles files);

/// Deletes the logs that are older than `daysKept` days; all of them for 0. Returns the paths of those that
/// should have gone but could not be deleted.
QStringList EraseLogs(const QString& folder, LogFiles files, int daysKept);
