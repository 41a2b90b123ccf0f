#pragma once

#include <platform/system/TaskThreads.h>

#include <QObject>
#include <QTimer>

#include <chrono>
#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <stop_token>

/// Carries calls from workers to a receiver on the interface thread. A call is dropped when the receiver is gone by
/// the time it would run, or when the hand-back itself is; so a worker may post as long as the hand-back lives.
class HandBack {
public:
    explicit HandBack(QObject& receiver);
    ~HandBack();
    HandBack(const HandBack&) = delete;
    HandBack& operator=(const HandBack&) = delete;

    /// From any thread.
    void Post(std::function<void()> call) const;

private:
    class Relay;
    std::unique_ptr<Relay> m_relay;
};

/// Runs work off the interface thread and hands its result to the receiver there. A new Start makes the result of
/// the run before it stale; a stale result, or one whose receiver is gone, is dropped.
///
///     BackgroundJob<Rows> m_job{*this};   // a member of the widget
///     m_job.Start([path](const std::stop_token& stop) { return ReadRows(path, stop); },
///                 [this](Rows rows) { Show(std::move(rows)); });
template <typename Result>
class BackgroundJob {
public:
    using Done = std::function<void(Result)>;

    explicit BackgroundJob(QObject& receiver) : m_handBack(receiver) {}
    ~BackgroundJob() { Stop(); }
    BackgroundJob(const BackgroundJob&) = delete;
    BackgroundJob& operator=(const BackgroundJob&) = delete;

    /// Stops the run before, then calls `work` on a worker thread and `done` with its result on the receiver's
    /// thread. `work` must not throw; it should end soon once its stop token is set.
    template <std::invocable<const std::stop_token&> Work>
    void Start(Work work, Done done)
    {
        Stop();
        m_done = std::move(done);
        m_stop = {};
        m_worker.Add([this, generation = m_generation, stop = m_stop.get_token(), work = std::move(work)]() mutable {
            // Shared, since the call that carries it must be copyable and a result need not be.
            auto result = std::make_shared<Result>(work(stop));
            m_handBack.Post([this, generation, result] { Deliver(generation, std::move(*result)); });
        });
        m_running = true; // Only once the work is on its way; its result cannot be delivered before this returns.
    }

    /// Asks the run to end early. Its result is still handed back.
    void RequestStop() { m_stop.request_stop(); }

    /// Asks the run to stop and waits for it. Its result is dropped, even one already on its way.
    void Stop()
    {
        m_stop.request_stop();
        m_worker.Wait();
        ++m_generation;
        m_running = false;
        m_done = {};
    }

    /// From Start until the result is handed back or Stop.
    bool IsRunning() const { return m_running; }

private:
    void Deliver(std::uint64_t generation, Result result)
    {
        if (generation != m_generation)
            return;
        m_worker.Wait(); // It has only to return.
        m_running = false;
        // Taken out first, since `done` may start the next run.
        std::exchange(m_done, {})(std::move(result));
    }

    // The members below belong to the interface thread; the worker gets its generation by value.
    HandBack m_handBack;
    Done m_done;
    std::uint64_t m_generation = 0;
    bool m_running = false;
    std::stop_source m_stop;
    TaskThreads m_worker{1}; ///< Last, so that the work ends before what it uses goes.
};

/// What a worker has done since the receiver last looked. However often the worker changes it, one wake-up at a
/// time is on its way, and it shows the receiver all the changes since the one before. With a pace, the receiver is
/// shown them at most once per pace, so that rows that come fast are added in batches.
template <typename T>
class JobProgress {
public:
    /// `show` gets, on the receiver's thread, what Take() would give.
    JobProgress(QObject& receiver, std::function<void(T)> show, std::chrono::milliseconds pace = {})
        : m_handBack(receiver), m_show(std::move(show))
    {
        m_quiet.setSingleShot(true);
        m_quiet.setInterval(pace);
        QObject::connect(&m_quiet, &QTimer::timeout, [this] { ShowUnread(); });
    }

    /// From the worker: applies `change` to what is unread.
    template <std::invocable<T&> Change>
    void Update(Change&& change)
    {
        const std::scoped_lock lock(m_mutex);
        std::forward<Change>(change)(m_unread);
        if (!std::exchange(m_wakeUpPending, true))
            m_handBack.Post([this] { WakeUp(); });
    }

    void Set(T value)
    {
        Update([&value](T& unread) { unread = std::move(value); });
    }

    /// What is unread, at once, from any thread. A wake-up already on its way then shows nothing.
    T Take()
    {
        const std::scoped_lock lock(m_mutex);
        m_wakeUpPending = false;
        return std::exchange(m_unread, {});
    }

private:
    void WakeUp()
    {
        // Otherwise the end of the quiet time shows it.
        if (!m_quiet.isActive())
            ShowUnread();
    }

    void ShowUnread()
    {
        std::optional<T> unread;
        {
            const std::scoped_lock lock(m_mutex);
            if (std::exchange(m_wakeUpPending, false))
                unread = std::exchange(m_unread, {});
        }
        if (!unread)
            return;
        if (m_quiet.interval() > 0)
            m_quiet.start();
        m_show(std::move(*unread));
    }

    HandBack m_handBack;
    const std::function<void(T)> m_show;
    QTimer m_quiet;     ///< Runs for the pace after each show.
    std::mutex m_mutex; ///< Guards the members below; a standard lock, so that ThreadSanitizer sees the hand-over.
    T m_unread{};
    bool m_wakeUpPending = false;
};
