#include "model/charts/Counters.h"

#include <algorithm>

namespace {

constexpr quint64 Max16 = 0xFFFF;
constexpr quint64 Max32 = 0xFFFFFFFF;
constexpr double TicksPerSecond = 100;
constexpr double MinElapsedTicks = 10;

quint64 WrappedDifference(quint64 current, quint64 previous)
{
    const quint64 difference = current - previous;
    if (current >= previous || previous > Max32)
        return difference;
    if (previous == Max16)
        return 0; // Either width may have wrapped.
    return difference + (previous > Max16 ? Max32 : Max16) + 1;
}

} // namespace

double GetCounterDelta(quint64 current, quint64 previous)
{
    return static_cast<double>(static_cast<qint64>(WrappedDifference(current, previous)));
}

double GetCounterRate(quint64 current, quint64 previous, double elapsed)
{
    const double ticks = std::max(elapsed, MinElapsedTicks);
    if (current >= previous)
        return static_cast<double>(current - previous) * TicksPerSecond / ticks;

    const double rate = GetCounterDelta(current, previous) * TicksPerSecond / ticks;
    return WrappedDifference(current, previous) >= 2 ? rate + 1 : rate;
}
