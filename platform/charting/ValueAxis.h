#pragma once

#include <QString>

#include <vector>

/// A Y axis that covers a range and has its ticks at round numbers.
class ValueAxis {
public:
    /// `low` is at most 0 and `high` above it. With `fixedTop` the axis ends at `high`, which is then a tick.
    ValueAxis(double low, double high, bool fixedTop, int maxSteps);

    /// Where a value lies, from 0 at the bottom to 1 at the top. One beyond an end lies at that end.
    double Position(double value) const;

    const std::vector<double>& Ticks() const { return m_ticks; }

    /// "0.25", "400", "1.5 M".
    static QString Label(double value);

private:
    double m_low;
    double m_high;
    std::vector<double> m_ticks;
};
