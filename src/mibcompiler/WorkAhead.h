#pragma once

#include <platform/system/TaskThreads.h>

#include <atomic>

/// A task for each of a number of items, run on a few threads ahead of the caller, who takes the results in the order
/// of the items, leaving out any. A few tasks run ahead of the last result taken, so that few results wait. Once the
/// holder goes, the tasks that have not yet begun are abandoned; it waits for all of them.
template <typename Result>
class WorkAhead {
public:
    /// The task should give up early, with any result, once `abandoned` is set.
    using Task = std::function<Result(size_t index, const std::atomic<bool>& abandoned)>;

    WorkAhead(TaskThreads& threads, size_t count, Task task)
        : m_threads(threads), m_count(count), m_ahead(TasksPerThread * threads.Count()), m_task(std::move(task))
    {
        m_results.reserve(count);
        StartUpTo(m_ahead);
    }

    ~WorkAhead()
    {
        m_abandoned = true;
        for (const std::future<Result>& result : m_results) {
            if (result.valid())
                result.wait();
        }
    }

    WorkAhead(const WorkAhead&) = delete;
    WorkAhead& operator=(const WorkAhead&) = delete;

    /// What the task gave, or threw. Each index is taken once at most, and after those before it.
    Result Take(size_t index)
    {
        StartUpTo(index + 1 + m_ahead);
        return m_results[index].get();
    }

private:
    static constexpr size_t TasksPerThread = 4;

    void StartUpTo(size_t end)
    {
        for (size_t index = m_results.size(); index < std::min(end, m_count); ++index)
            m_results.push_back(m_threads.Add([this, index] { return m_task(index, m_abandoned); }));
    }

    TaskThreads& m_threads;
    const size_t m_count;
    const size_t m_ahead;
    const Task m_task;
    std::atomic<bool> m_abandoned = false;
    std::vector<std::future<Result>> m_results;
};
