#pragma once

#include <zusnmp/Export.h>

#include <QtGlobal>

#include <vector>

class zuStream;

/// One poll as a trending log holds it.
struct SnmpLogPoll {
    quint32 dwTime = 0; ///< Seconds since 1970-01-01 UTC.
    std::vector<double> values;
};

/// Sum, minimum and maximum of each chart item over a period: five minutes, two hours or a day.
struct ZUSNMP_EXPORT tagPollPeriod {
    struct Figures {
        double sum = 0;
        double minimum = 0;
        double maximum = 0;

        bool operator==(const Figures&) const = default;
    };

    explicit tagPollPeriod(int items) : stats(items) {}

    /// Both ignore what has another number of items.
    void AddPoll(const SnmpLogPoll& poll);
    void AddPeriod(const tagPollPeriod& source);

    /// False, with the period unchanged, for a record that is cut or has another number of items.
    bool ReadPeriod(zuStream& stream);
    bool WritePeriod(zuStream& stream) const;

    qint32 nPolls = 0;
    qint32 nReserved = 0;
    std::vector<Figures> stats;
};
