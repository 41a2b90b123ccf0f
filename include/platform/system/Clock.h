#pragma once

#include <QDateTime>

#include <chrono>

/// The time as the product sees it. Tests move it instead of waiting.
namespace Clock {

QDateTime Now();

/// Seconds since 1970-01-01 UTC.
qint64 UnixTime();

/// Time since an arbitrary start; never runs backwards, whatever happens to the date.
std::chrono::milliseconds Ticks();

/// Stops the clock at `time`. From then on only Advance() moves it.
void Freeze(const QDateTime& time);

/// Moves Now() and Ticks() forward, frozen or not.
void Advance(std::chrono::milliseconds step);

/// Returns to the system's time.
void Reset();

} // namespace Clock
