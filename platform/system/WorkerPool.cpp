/*
 * Runs jobs on threads that are started on demand and end after standing idle for a while. Under
 * the lock, m_jobs never holds more entries than m_idle counts, so each queued job has a thread to
 * take it. A thread cannot join itself, so one that times out leaves its handle in m_ended for the
 * next Run or the destructor.
 */
#include <platform/system/WorkerPool.h>

WorkerPool::~WorkerPool()
{
    {
        const std::scoped_lock lock(m_mutex);
        // Set under the lock, so that no thread can miss it between testing its condition and
        // falling asleep.
        m_ending = true;
    }
    m_waiting.notify_all();
    // No thread changes the lists once the pool is ending.
    for (std::thread& thread : m_threads)
        thread.join();
    for (std::thread& thread : m_ended)
        thread.join();
}

WorkerPool& WorkerPool::Shared()
{
    static WorkerPool pool;
    return pool;
}

void WorkerPool::Run(Job job)
{
    std::vector<std::thread> ended;
    {
        const std::scoped_lock lock(m_mutex);
        ended.swap(m_ended);
        // With two idle threads and two jobs queued, both threads are spoken for and a third job
        // starts a new one.
        if (m_jobs.size() < m_idle) {
            m_jobs.push_back(std::move(job));
            m_waiting.notify_one();
        } else {
            // It waits for the lock, and so for its place in the list.
            const auto self = m_threads.emplace(m_threads.end());
            try {
                *self = std::thread([this, self] { Work(self); });
            } catch (...) {
                m_threads.erase(self);
                throw;
            }
            m_jobs.push_back(std::move(job));
            ++m_idle;
        }
    }
    // Joined after the lock is released, so that nobody else waits for these threads to finish.
    for (std::thread& thread : ended)
        thread.join();
}

size_t WorkerPool::Threads() const
{
    const std::scoped_lock lock(m_mutex);
    return m_threads.size();
}

void WorkerPool::Work(ThreadList::iterator self)
{
    std::unique_lock lock(m_mutex);
    for (;;) {
        // A timeout counts only if there is still no job and the pool is not ending.
        if (!m_waiting.wait_for(lock, m_idleTime, [this] { return m_ending || !m_jobs.empty(); })) {
            --m_idle;
            m_ended.push_back(std::move(*self));
            m_threads.erase(self);
            return;
        }
        // Reached only when the pool is ending; jobs still queued are run first.
        if (m_jobs.empty())
            return;
        Job job = std::move(m_jobs.front());
        m_jobs.pop_front();
        --m_idle;
        lock.unlock();
        job();
        job = {}; // What it holds goes before the thread counts as idle again.
        lock.lock();
        ++m_idle;
    }
}
