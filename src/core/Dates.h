#pragma once

#include <QString>

#include <optional>

inline constexpr int SecondsPerDay = 86400;

/// "2009-03" is shown as "Mar-2009". A name without '-' stays as it is; one that is no date gives nothing.
std::optional<QString> FormatMonthName(const QString& name);

/// "2009-03-07" is shown as "07-Mar-2009". A name without two '-' stays as it is; one that is no date gives nothing.
std::optional<QString> FormatDayName(const QString& name);

/// The local time of day in seconds, with `daylightBias` added while daylight saving time is in force.
int GetSecondsOfDay(quint32 time, int daylightBias = 0);
