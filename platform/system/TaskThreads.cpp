#include <platform/system/TaskThreads.h>

#include <algorithm>

TaskThreads::TaskThreads(int threads, WorkerPool& pool)
    : m_pool(pool), m_limit(static_cast<size_t>(std::max(threads, 1)))
{}

void TaskThreads::Wait()
{
    std::unique_lock lock(m_mutex);
    m_idle.wait(lock, [this] { return m_running == 0; });
}

void TaskThreads::Enqueue(std::packaged_task<void()> task)
{
    const std::scoped_lock lock(m_mutex);
    m_queue.push_back(std::move(task));
    if (m_running == m_limit)
        return; // One of those running takes it in its turn.
    try {
        m_pool.Run(WorkerPool::Job([this] { Drain(); }));
    } catch (...) {
        m_queue.pop_back();
        throw;
    }
    ++m_running;
}

void TaskThreads::Drain()
{
    std::unique_lock lock(m_mutex);
    while (!m_queue.empty()) {
        std::packaged_task<void()> task = std::move(m_queue.front());
        m_queue.pop_front();
        lock.unlock();
        task();
        task = {};
        lock.lock();
    }
    // Notified under the lock, since a waiter may free this as soon as it has the lock.
    if (--m_running == 0)
        m_idle.notify_all();
}
