/*
 * Checks that BackgroundJob hands a result to the interface thread or drops it, and that
 * JobProgress gathers many changes into few wake-ups. Results arrive through the event loop. Tests
 * can therefore wait for the worker without handling events, which leaves its result queued, then
 * start, stop or destroy something, and deliver the events last.
 */
#include "support/Waiting.h"

#include <platform/system/BackgroundJob.h>

#include <QCoreApplication>
#include <QThread>

#include <atomic>
#include <condition_variable>

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

/// Set once the job's thread has run to its end, hand-back included: the work and what it holds go only then.
class WorkerEnd {
public:
    // A shared pointer runs its deleter even when it holds null, so the flag is set when the last
    // copy of the guard goes. This object must outlive those copies.
    std::shared_ptr<void> Guard()
    {
        return {nullptr, [this](void*) { m_reached = true; }};
    }
    // No events are handled meanwhile, so a result that the worker has sent stays undelivered.
    [[nodiscard]] bool Wait() const
    {
        return WaitWithoutEvents([this] { return m_reached.load(); });
    }

private:
    std::atomic<bool> m_reached = false;
};

/// Returns `value` at once, whether asked to stop or not.
auto Immediately(int value, std::shared_ptr<void> guard = {})
{
    return [value, guard](const std::stop_token&) { return value; };
}

class BackgroundJobTest : public testing::Test {
protected:
    // Values are recorded on the interface thread, which the check confirms, so the list needs no
    // lock.
    BackgroundJob<int>::Done Record()
    {
        return [this](int value) {
            EXPECT_EQ(QThread::currentThread(), QCoreApplication::instance()->thread());
            m_delivered.push_back(value);
        };
    }

    QObject m_receiver;
    BackgroundJob<int> m_job{m_receiver};
    std::vector<int> m_delivered;
};

TEST_F(BackgroundJobTest, HandsTheResultToTheInterfaceThread)
{
    BackgroundJob<std::unique_ptr<QString>> job(m_receiver);
    std::unique_ptr<QString> handed;
    job.Start([](const std::stop_token&) { return std::make_unique<QString>("rows"); },
              [&](std::unique_ptr<QString> result) { handed = std::move(result); });
    // Even if the work is already done, the job counts as running until its result is handed over,
    // and no events have been handled yet.
    EXPECT_TRUE(job.IsRunning());
    ASSERT_TRUE(WaitUntil([&] { return !job.IsRunning(); }));
    ASSERT_TRUE(handed);
    EXPECT_EQ(*handed, "rows");

    // The hand-back may start the next run.
    m_job.Start(Immediately(1), [this](int value) {
        m_delivered.push_back(value);
        m_job.Start(Immediately(2), Record());
    });
    ASSERT_TRUE(WaitUntil([this] { return m_delivered.size() == 2; }));
    EXPECT_THAT(m_delivered, ElementsAre(1, 2));
    EXPECT_FALSE(m_job.IsRunning());
}

TEST_F(BackgroundJobTest, ANewStartDropsTheResultOfTheRunBefore)
{
    WorkerEnd first;
    m_job.Start(Immediately(1, first.Guard()), Record());
    ASSERT_TRUE(first.Wait()); // Its result is on its way.
    m_job.Start(Immediately(2), Record());
    ASSERT_TRUE(WaitUntil([this] { return !m_job.IsRunning(); }));
    // Gives a stale result one more chance to arrive before the list is checked.
    DeliverEvents();
    EXPECT_THAT(m_delivered, ElementsAre(2));
}

/// Waits until it is asked to stop, and then returns `value`.
auto UntilStopped(int value)
{
    return [value](const std::stop_token& stop) {
        std::mutex mutex;
        std::unique_lock lock(mutex);
        // The condition is never true, so nothing but a request to stop ends the wait.
        std::condition_variable_any().wait(lock, stop, [] { return false; });
        return value;
    };
}

TEST_F(BackgroundJobTest, StopWaitsForTheWorkAndDropsItsResult)
{
    WorkerEnd finished;
    m_job.Start(Immediately(1, finished.Guard()), Record());
    ASSERT_TRUE(finished.Wait());
    m_job.Stop();
    EXPECT_FALSE(m_job.IsRunning());

    m_job.Start(UntilStopped(2), Record());
    // Must ask the work to stop as well as wait for it, since this work would otherwise not
    // return.
    m_job.Stop();
    DeliverEvents();
    EXPECT_THAT(m_delivered, IsEmpty());

    // Asked only to end early, the work still hands back what it has.
    m_job.Start(UntilStopped(3), Record());
    m_job.RequestStop();
    ASSERT_TRUE(WaitUntil([this] { return !m_job.IsRunning(); }));
    EXPECT_THAT(m_delivered, ElementsAre(3));
}

TEST_F(BackgroundJobTest, NothingReachesAReceiverThatIsGone)
{
    auto receiver = std::make_unique<QObject>();
    BackgroundJob<int> job(*receiver);
    WorkerEnd finished;
    job.Start(Immediately(1, finished.Guard()), Record());
    ASSERT_TRUE(finished.Wait());
    // The result is already queued for the receiver, while the job itself still exists.
    receiver.reset();
    DeliverEvents();
    EXPECT_THAT(m_delivered, IsEmpty());
}

/// Counts the events of our own kinds that reach any object.
class UserEventCount : public QObject {
public:
    // A filter on the application object sees events before the objects they are meant for.
    UserEventCount() { QCoreApplication::instance()->installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        count += event->type() >= QEvent::User;
        // Lets the event go on to its receiver.
        return false;
    }
};

TEST(JobProgress, ShowsManyChangesInOneWakeUp)
{
    QObject receiver;
    const UserEventCount wakeUps;
    std::vector<int> shown;
    JobProgress<int> progress(receiver, [&](int done) { shown.push_back(done); });
    constexpr int Changes = 1000;
    // The thread is joined before events are delivered, so all 1000 changes are made before the
    // first showing.
    std::jthread([&] {
        for (int i = 0; i < Changes; ++i)
            progress.Update([](int& done) { ++done; });
    }).join();
    DeliverEvents();
    EXPECT_THAT(shown, ElementsAre(Changes));
    EXPECT_EQ(wakeUps.count, 1);

    // What is taken at once is not shown again, and the next change wakes the receiver anew.
    progress.Set(7);
    EXPECT_EQ(progress.Take(), 7);
    DeliverEvents();
    progress.Set(8);
    DeliverEvents();
    // 7 is missing, because Take fetched it before its wake-up was delivered.
    EXPECT_THAT(shown, ElementsAre(Changes, 8));
}

TEST(JobProgress, WithAPaceShowsAtMostOncePerPace)
{
    QObject receiver;
    std::vector<int> shown;
    // With an hour between showings, the second value can't appear during the test, but Take still
    // returns it.
    JobProgress<int> slow(
        receiver, [&](int value) { shown.push_back(value); }, std::chrono::hours(1));
    slow.Set(1);
    DeliverEvents();
    slow.Set(2);
    DeliverEvents();
    EXPECT_THAT(shown, ElementsAre(1));
    EXPECT_EQ(slow.Take(), 2);

    shown.clear();
    JobProgress<int> quick(
        receiver, [&](int value) { shown.push_back(value); }, std::chrono::milliseconds(1));
    quick.Set(1);
    DeliverEvents();
    quick.Set(2);
    // The value held back must appear by itself once the pace has passed, without another change
    // to prompt it.
    EXPECT_TRUE(WaitUntil([&] { return shown.size() == 2; }));
    EXPECT_THAT(shown, ElementsAre(1, 2));
}

} // namespace
