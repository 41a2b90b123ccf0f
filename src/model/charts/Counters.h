#pragma once

#include <QtGlobal>

/// The difference of two readings, allowing for one wrap of a 16-bit or 32-bit counter.
double GetCounterDelta(quint64 current, quint64 previous);

/// The rate per second over `elapsed` hundredths of a second, which count as at least ten.
double GetCounterRate(quint64 current, quint64 previous, double elapsed);
