#pragma once

#include <chrono>
#include <functional>

/// Runs the event loop until the condition holds. False when the limit passes first.
[[nodiscard]] bool WaitUntil(const std::function<bool()>& condition,
                             std::chrono::milliseconds limit = std::chrono::seconds(30));

/// Delivers the events that are pending now, deferred deletions included.
void DeliverEvents();

/// For a test of hundreds of thousands of round trips to loopback, which ThreadSanitizer slows down tenfold past any
/// time limit. The other tests show what it has to say about the threads of the same code.
#ifdef __SANITIZE_THREAD__
#define SKIP_WHERE_ROUND_TRIPS_ARE_SLOW() GTEST_SKIP() << "too slow under ThreadSanitizer"
#else
#define SKIP_WHERE_ROUND_TRIPS_ARE_SLOW() static_cast<void>(0)
#endif
