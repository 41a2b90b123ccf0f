#pragma once

#include <QStringList>

/// The streams in which a log of the old layout keeps its rows, one for each hour of the day.
QStringList OldLogHourStreams();
