/*
 * Exercises the thread pool and the task queue that runs on it, mostly through futures, a latch
 * and atomic counters. The pool tests read Threads() to see it grow and shrink, while the queue
 * tests count or record what the tasks did. Several put the queue in a block of its own, because
 * its destructor finishes the waiting tasks and the checks after the block rely on that.
 */
#include "support/Waiting.h"

#include <platform/system/TaskThreads.h>
#include <platform/system/WorkerPool.h>

#include <atomic>
#include <latch>
#include <numeric>
#include <thread>
#include <vector>

#include <gmock/gmock.h>

namespace {

constexpr std::chrono::milliseconds ShortIdleTime{50};

} // namespace

TEST(WorkerPool, StartsAThreadOnlyWhenEveryOneIsBusy)
{
    WorkerPool pool;
    for (int round = 0; round < 100; ++round) {
        std::packaged_task<void()> job([] {});
        std::future<void> done = job.get_future();
        pool.Run(std::move(job));
        // Waiting here leaves at most one job unfinished, so a hundred rounds should reuse a few
        // threads.
        done.wait();
    }
    EXPECT_LT(pool.Threads(), 10U); // A thread may still be on its way back when the next job comes.
}

TEST(WorkerPool, RunsJobsThatWaitForEachOtherAllAtOnce)
{
    // A pool of a fixed size would never let the last of them start.
    constexpr int Jobs = 40;
    WorkerPool pool;
    std::latch allStarted(Jobs);
    std::vector<std::future<void>> done;
    for (int index = 0; index < Jobs; ++index) {
        // No job can return before all 40 have arrived, so the waits below would hang if the pool
        // held one back.
        std::packaged_task<void()> job([&allStarted] { allStarted.arrive_and_wait(); });
        done.push_back(job.get_future());
        pool.Run(std::move(job));
    }
    for (const std::future<void>& each : done)
        each.wait();
    EXPECT_EQ(pool.Threads(), size_t{Jobs});
}

TEST(WorkerPool, EndsThreadsThatWereIdleTooLongAndStartsAgainWhenNeeded)
{
    WorkerPool pool(ShortIdleTime);
    for (int round = 0; round < 2; ++round) {
        std::atomic<bool> ran = false;
        pool.Run(std::packaged_task<void()>([&ran] { ran = true; }));
        // Besides checking the job, this keeps the flag alive until the job has written to it by
        // reference.
        EXPECT_TRUE(WaitWithoutEvents([&] { return ran.load(); }));
        EXPECT_TRUE(WaitWithoutEvents([&] { return pool.Threads() == 0; })) << round;
    }
}

TEST(TaskThreads, RunsEveryTaskAndThoseStillWaitingWhenItEnds)
{
    constexpr int Writes = 50;
    std::atomic<int> written = 0;
    std::vector<std::future<bool>> results;
    {
        TaskThreads writers(2);
        for (int index = 0; index < Writes; ++index) {
            results.push_back(writers.Add([&written, index] {
                ++written;
                // False for multiples of three, so a result handed to the wrong future shows up: 3
                // gives false, 4 gives true.
                return index % 3 != 0;
            }));
        }
    }
    EXPECT_EQ(written, Writes);
    for (int index = 0; index < Writes; ++index)
        EXPECT_EQ(results[index].get(), index % 3 != 0) << index;
}

TEST(TaskThreads, RunsAtMostItsShareOfThePoolAtOnce)
{
    constexpr int Share = 3;
    constexpr int Tasks = 200;
    WorkerPool pool;
    std::atomic<int> running = 0;
    std::atomic<int> most = 0;
    {
        TaskThreads tasks(Share, pool);
        for (int index = 0; index < Tasks; ++index) {
            tasks.Add([&] {
                const int now = ++running;
                // A failed exchange reloads seen, so the loop ends once this count is stored or a
                // count at least as high is there.
                for (int seen = most; now > seen && !most.compare_exchange_weak(seen, now);) {
                }
                std::this_thread::yield();
                --running;
            });
        }
        tasks.Wait();
        EXPECT_EQ(running, 0);
    }
    EXPECT_LE(most, Share);
}

TEST(TaskThreads, RunsItsTasksInTheOrderAdded)
{
    constexpr int Tasks = 200;
    std::vector<int> run; // One thread at a time touches it, as the share is one.
    {
        TaskThreads tasks(1);
        for (int index = 0; index < Tasks; ++index)
            tasks.Add([&run, index] { run.push_back(index); });
    }
    std::vector<int> added(Tasks);
    std::iota(added.begin(), added.end(), 0);
    EXPECT_EQ(run, added);
}

TEST(TaskThreads, WaitReturnsOnceWhatATaskHeldIsGone)
{
    auto held = std::make_shared<int>(1);
    const std::weak_ptr<int> watch = held;
    TaskThreads tasks(1);
    // The task now holds the sole strong reference, so watch expires when the task object is
    // destroyed, not when it has merely run.
    tasks.Add([held = std::move(held)] { return *held; });
    tasks.Wait();
    EXPECT_TRUE(watch.expired());
}
