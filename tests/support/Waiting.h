#pragma once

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
