#pragma once

#include <QObject>
#include <QTimer>

#include <functional>

/// Paces a running chart or form: waits for a cycle's reply, then for the interval, then asks for the next cycle.
/// Both waits are timers of the owner's thread, so nothing here is shared with another.
class CRequestPacingThread : public QObject {
    Q_OBJECT

public:
    static constexpr int DefaultPolls = 2;

    CRequestPacingThread();

    /// Gives the seconds to wait for a cycle's reply, asked afresh for each wait, so that it follows the options.
    using ReplyTimeout = std::function<int()>;

    /// Begins with the wait for the first cycle's reply. The owner sends that cycle itself.
    void Start(int intervalSeconds, ReplyTimeout replyTimeout, int polls = DefaultPolls);
    void Stop();

    /// From Start() until Stop(), or until the polls are used up.
    bool IsRunning() const { return m_phase != Phase::Stopped; }

    /// Takes effect with the next wait, which lasts at least a second.
    void SetInterval(int seconds) { m_interval = seconds; }
    void SetPollsLeft(int polls) { m_pollsLeft = polls; }

    /// A cycle is over and has used up a poll. The pacer stops when that was the last.
    void ReplyReceived();

    /// A cycle is over, or was skipped, without using up a poll.
    void ContinuePolling();

signals:
    void NextRequest();

    /// Repeats with every reply time-out for as long as no cycle ends.
    void TimedOut();

private:
    enum class Phase { Stopped, AwaitingReply, AwaitingInterval };

    void Enter(Phase phase);
    void OnWaitOver();

    QTimer m_timer;
    Phase m_phase = Phase::Stopped;
    int m_pollsLeft = DefaultPolls;
    int m_interval = 0;
    ReplyTimeout m_replyTimeout;
};
