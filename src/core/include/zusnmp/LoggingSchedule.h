#pragma once

#include <QDateTime>

#include <array>

/// When the chart requests of a device log their data. Devices store it byte for byte.
struct LoggingSchedule {
    static constexpr quint16 LastMinute = 1439;
    static constexpr quint16 AllDays = 0x7F;
    static constexpr quint32 KeepPolling = 1;
    static constexpr quint32 LogAlways = 4;

    bool AllowsLogging(const QDateTime& time) const;
    bool AllowsPolling(const QDateTime& time) const;

    bool operator==(const LoggingSchedule&) const = default;

    std::array<quint8, 6> reserved{};
    quint16 begin = 0;          ///< A minute of the day.
    quint16 end = LastMinute;   ///< The first minute outside the window.
    quint16 weekDays = AllDays; ///< Bit 0 is Sunday.
    quint32 flags = KeepPolling | LogAlways;
};

static_assert(sizeof(LoggingSchedule) == 16);
