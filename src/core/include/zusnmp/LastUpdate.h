#pragma once

#include <QDate>

#include <array>

// How far the statistics files of a trending log have come. Their streams "LastUpdate" hold these byte for byte.

struct tagLAST_UPDATE_DAILY {
    quint8 reserved = 0;
    quint8 bClosed = 0; ///< The day has been added to its month.
    std::array<quint8, 2> filler{};
    qint32 nLastPeriod = -1;
};
static_assert(sizeof(tagLAST_UPDATE_DAILY) == 8);

struct tagLAST_UPDATE_MONTHLY {
    quint8& Done(QDate day) { return bDayDone[day.day() - 1]; }

    quint8 reserved = 0;
    quint8 bClosed = 0; ///< The month is over and complete.
    std::array<quint8, 31> bDayDone{};
};
static_assert(sizeof(tagLAST_UPDATE_MONTHLY) == 33);
