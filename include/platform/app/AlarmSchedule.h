#pragma once

#include <QDateTime>

#include <array>

/// When alarm actions may run. Devices store it byte for byte.
struct AlarmSchedule {
    enum class Mode : quint16 { Always = 1, Weekly = 2, Never = 3 };

    /// Minutes of the day, both included. An end before the begin lies in the next day.
    struct Day {
        quint16 enabled = 0;
        quint16 begin = 0;
        quint16 end = 0;

        bool operator==(const Day&) const = default;
    };

    /// A mode that is none of the three counts as Always: no alarm is lost to a record from elsewhere.
    bool AllowsAlarms(const QDateTime& time) const;

    bool operator==(const AlarmSchedule&) const = default;

    std::array<quint8, 16> header{};
    Mode mode = Mode::Always;
    std::array<Day, 7> days{}; ///< Monday first.
    std::array<quint8, 1500> reserved{};
};

static_assert(sizeof(AlarmSchedule) == 1560 && offsetof(AlarmSchedule, mode) == 16);
