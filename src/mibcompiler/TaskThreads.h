#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <mutex>
#include <thread>
#include <vector>

/// A few threads that run tasks, each as its turn comes, in the order in which they were added: a compilation of
/// thousands of modules starts no thread for each. Not a QThreadPool, whose hand-overs ThreadSanitizer cannot follow.
class TaskThreads {
public:
    explicit TaskThreads(int threads);

    /// Runs what is still waiting, and then ends the threads.
    ~TaskThreads();

    TaskThreads(const TaskThreads&) = delete;
    TaskThreads& operator=(const TaskThreads&) = delete;

    size_t Count() const { return m_threads.size(); }

    /// What the task gives, or throws, once it has run.
    template <typename Task>
    auto Add(Task task) -> std::future<std::invoke_result_t<Task>>
    {
        std::packaged_task<std::invoke_result_t<Task>()> result(std::move(task));
        auto future = result.get_future();
        Enqueue(std::packaged_task<void()>([result = std::move(result)]() mutable { result(); }));
        return future;
    }

private:
    void Enqueue(std::packaged_task<void()> task);
    void Work();

    std::mutex m_mutex;
    std::condition_variable m_waiting;
    std::deque<std::packaged_task<void()>> m_queue;
    bool m_ending = false;
    std::vector<std::jthread> m_threads; ///< Last, so that they end before the queue goes.
};
