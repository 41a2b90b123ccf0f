#include "devicewindow/requests/RequestPacingThread.h"
#include "support/TestEnvironment.h"
#include "support/Waiting.h"

#include <gtest/gtest.h>

namespace {

struct WatchedPacer : CRequestPacingThread {
    WatchedPacer()
    {
        connect(this, &CRequestPacingThread::NextRequest, [this] { signalled += "next "; });
        connect(this, &CRequestPacingThread::TimedOut, [this] { signalled += "timeout "; });
    }

    QString signalled;
};

TEST(RequestPacingThread, AsksForCyclesUntilItIsStoppedOrThePollsAreUsedUp)
{
    WatchedPacer unanswered;
    WatchedPacer answered;
    WatchedPacer stopped;
    QObject::connect(&answered, &CRequestPacingThread::NextRequest, [&] { answered.ReplyReceived(); });
    for (WatchedPacer* pacer : {&stopped, &answered, &unanswered}) {
        pacer->Start(0, [] { return 0; });
        pacer->ReplyReceived();
    }
    stopped.Stop();

    ASSERT_TRUE(WaitUntil([&] { return unanswered.signalled == "next timeout timeout "; }));
    EXPECT_EQ(answered.signalled, "next ");
    EXPECT_FALSE(answered.IsRunning());
    EXPECT_EQ(stopped.signalled, "");
}

TEST(RequestPacingThread, AsksForTheReplyTimeOutAtEachWait)
{
    WatchedPacer pacer;
    int timeout = 100;
    pacer.Start(0, [&] { return timeout; });
    pacer.ReplyReceived();
    timeout = 0;

    ASSERT_TRUE(WaitUntil([&] { return pacer.signalled == "next timeout "; }));
}

} // namespace
