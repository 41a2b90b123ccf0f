#pragma once

enum class PollingMode { Continuous = 0, NumberOfTimes = 1, Snapshot = 2 };

/// How often a running form reads its objects.
struct PollingSettings {
    int frequency = 3; ///< Seconds between two polls.
    int polls = 2;
    PollingMode mode = PollingMode::Snapshot;

    /// A snapshot takes two readings at most, for the counters that are shown as rates.
    int PollsToRun() const { return mode == PollingMode::Snapshot ? 2 : polls; }

    bool operator==(const PollingSettings&) const = default;
};
