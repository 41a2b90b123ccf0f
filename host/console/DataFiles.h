#pragma once

#include <QStringList>

/// The paths of the daily data files in a chart's folder, oldest first; with "2026-03" or "2026-03-07", only those
/// of that month or day.
QStringList ListDataFiles(const QString& chartFolder, const QString& period = {});
