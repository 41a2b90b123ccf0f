#include "mibcompiler/FileWriters.h"

FileWriters::FileWriters(int threads)
{
    for (int index = 0; index < threads; ++index)
        m_threads.emplace_back([this] { Work(); });
}

FileWriters::~FileWriters()
{
    {
        const std::scoped_lock lock(m_mutex);
        m_ending = true;
    }
    m_waiting.notify_all();
    m_threads.clear();
}

std::future<bool> FileWriters::Add(std::function<bool()> write)
{
    std::packaged_task<bool()> task(std::move(write));
    std::future<bool> result = task.get_future();
    {
        const std::scoped_lock lock(m_mutex);
        m_queue.push_back(std::move(task));
    }
    m_waiting.notify_one();
    return result;
}

void FileWriters::Work()
{
    for (;;) {
        std::unique_lock lock(m_mutex);
        m_waiting.wait(lock, [this] { return m_ending || !m_queue.empty(); });
        if (m_queue.empty())
            return;
        std::packaged_task<bool()> task = std::move(m_queue.front());
        m_queue.pop_front();
        lock.unlock();
        task();
    }
}
