#pragma once

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <future>
#include <list>
#include <mutex>
#include <thread>
#include <vector>

/// The worker threads of the process. A thread is started only when every one is busy, and one that has been idle
/// for a while ends, so that many short tasks start few threads and a quiet console holds none. There is no cap:
/// each caller bounds its own share (TaskThreads), so a task that waits for another never waits for a free thread.
/// Not a QThreadPool, whose hand-overs ThreadSanitizer cannot follow.
class WorkerPool {
public:
    using Job = std::packaged_task<void()>;

    static constexpr std::chrono::milliseconds DefaultIdleTime{30'000};

    explicit WorkerPool(std::chrono::milliseconds idleTime = DefaultIdleTime) : m_idleTime(idleTime) {}

    /// Runs what is still waiting, and then ends the threads.
    ~WorkerPool();

    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    /// The pool that the product's workers share.
    static WorkerPool& Shared();

    /// Runs the job on a free thread, or on a new one; throws std::system_error when none can be started.
    void Run(Job job);

    /// The threads that are running a job or waiting for one.
    size_t Threads() const;

private:
    using ThreadList = std::list<std::thread>;

    void Work(ThreadList::iterator self);

    const std::chrono::milliseconds m_idleTime;
    mutable std::mutex m_mutex; ///< Guards the members below.
    std::condition_variable m_waiting;
    std::deque<Job> m_jobs;
    size_t m_idle = 0; ///< Threads not running a job; never fewer than the jobs waiting.
    bool m_ending = false;
    ThreadList m_threads;
    std::vector<std::thread> m_ended; ///< Threads that were idle too long, to be joined.
};
