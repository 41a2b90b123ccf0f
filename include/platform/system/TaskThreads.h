#pragma once

#include <platform/system/WorkerPool.h>

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <future>
#include <mutex>
#include <type_traits>

/// A share of a WorkerPool: its tasks run on at most a given number of the pool's threads at once, each as its turn
/// comes, in the order in which they were added; so a compilation of thousands of modules starts no thread for each.
class TaskThreads {
public:
    explicit TaskThreads(int threads, WorkerPool& pool = WorkerPool::Shared());

    /// Runs what is still waiting, and waits for it.
    ~TaskThreads() { Wait(); }

    TaskThreads(const TaskThreads&) = delete;
    TaskThreads& operator=(const TaskThreads&) = delete;

    size_t Count() const { return m_limit; }

    /// What the task gives, or throws, once it has run. Throws std::system_error when no thread can be started for
    /// it; the task is then dropped.
    template <typename Task>
    auto Add(Task task) -> std::future<std::invoke_result_t<Task>>
    {
        std::packaged_task<std::invoke_result_t<Task>()> result(std::move(task));
        auto future = result.get_future();
        Enqueue(std::packaged_task<void()>([result = std::move(result)]() mutable { result(); }));
        return future;
    }

    /// Until every task added so far has run and what it held is gone.
    void Wait();

private:
    void Enqueue(std::packaged_task<void()> task);
    void Drain();

    WorkerPool& m_pool;
    const size_t m_limit;
    std::mutex m_mutex; ///< Guards the members below.
    std::condition_variable m_idle;
    std::deque<std::packaged_task<void()>> m_queue;
    size_t m_running = 0; ///< Of the pool's threads, those that run this one's tasks.
};
