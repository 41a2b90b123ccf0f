#pragma once

#include <QtGlobal>

#include <chrono>
#include <functional>

/// Runs the event loop until the condition holds. False when the limit passes first.
[[nodiscard]] bool WaitUntil(const std::function<bool()>& condition,
                             std::chrono::milliseconds limit = std::chrono::seconds(30));

/// Waits for a condition that another thread brings about, without running the event loop, so that nothing that
/// waits for it happens meanwhile. False when the limit passes first.
[[nodiscard]] bool WaitWithoutEvents(const std::function<bool()>& condition,
                                     std::chrono::milliseconds limit = std::chrono::seconds(30));

/// Delivers the events that are pending now, deferred deletions included.
void DeliverEvents();

/// For a test of hundreds of thousands of round trips to loopback, which the sanitizers slow down past any time limit
/// (tenfold for ThreadSanitizer, and AddressSanitizer takes a gigabyte for it). The other tests show what they have
/// to say about the same code.
#if defined(__SANITIZE_THREAD__) || defined(__SANITIZE_ADDRESS__)
#define SKIP_WHERE_ROUND_TRIPS_ARE_SLOW() GTEST_SKIP() << "too slow under the sanitizers"
#else
#define SKIP_WHERE_ROUND_TRIPS_ARE_SLOW() static_cast<void>(0)
#endif

/// A walk to its bound, MaxWalkRows or the MaxWalkBytes of a table's rows, takes minutes: longer than the suite may
/// run. The walks' own tests end them at a smaller limit; these walk to the limit itself when their test program runs
/// with ZUSNMP_WALKS_TO_THE_LIMIT set (and `--gtest_filter='*RowLimit'`), outside ctest's time limit.
#define SKIP_WALKS_TO_THE_ROW_LIMIT()                                                                                  \
    if (qEnvironmentVariableIsEmpty("ZUSNMP_WALKS_TO_THE_LIMIT"))                                                      \
    GTEST_SKIP() << "a walk to the row limit runs when ZUSNMP_WALKS_TO_THE_LIMIT is set"
