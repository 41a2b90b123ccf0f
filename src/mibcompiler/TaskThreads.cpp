/*
 * Each thread takes tasks from the front of one queue under a shared mutex and runs them with the
 * mutex released, so that a long task holds up neither Enqueue() nor the other threads.
 */
#include "mibcompiler/TaskThreads.h"

TaskThreads::TaskThreads(int threads)
{
    for (int index = 0; index < threads; ++index)
        m_threads.emplace_back([this] { Work(); });
}

TaskThreads::~TaskThreads()
{
    {
        const std::scoped_lock lock(m_mutex);
        m_ending = true;
    }
    m_waiting.notify_all();
    m_threads.clear();
}

void TaskThreads::Enqueue(std::packaged_task<void()> task)
{
    {
        const std::scoped_lock lock(m_mutex);
        m_queue.push_back(std::move(task));
    }
    m_waiting.notify_one();
}

void TaskThreads::Work()
{
    for (;;) {
        std::unique_lock lock(m_mutex);
        m_waiting.wait(lock, [this] { return m_ending || !m_queue.empty(); });
        // An empty queue here means that the end has come; waiting tasks run first.
        if (m_queue.empty())
            return;
        std::packaged_task<void()> task = std::move(m_queue.front());
        m_queue.pop_front();
        lock.unlock();
        task();
    }
}
