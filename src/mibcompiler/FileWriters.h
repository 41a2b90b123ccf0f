#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <mutex>
#include <thread>
#include <vector>

/// A few threads that write files, each as its turn comes. Most of a write is waiting for the disk, so several are
/// under way at once; a compilation of thousands of modules starts no thread for each. Not a QThreadPool, whose
/// hand-overs ThreadSanitizer cannot follow.
class FileWriters {
public:
    explicit FileWriters(int threads);

    /// Runs what is still waiting, and then ends the threads.
    ~FileWriters();

    FileWriters(const FileWriters&) = delete;
    FileWriters& operator=(const FileWriters&) = delete;

    /// Whether the write succeeded, once it has run.
    std::future<bool> Add(std::function<bool()> write);

private:
    void Work();

    std::mutex m_mutex;
    std::condition_variable m_waiting;
    std::deque<std::packaged_task<bool()>> m_queue;
    bool m_ending = false;
    std::vector<std::jthread> m_threads; ///< Last, so that they end before the queue goes.
};
