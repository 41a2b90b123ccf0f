/*
 * Polls a condition against a deadline, either while running the event loop or while sleeping.
 * Both waits test the condition before the deadline, so one that already holds succeeds even with
 * a limit of zero.
 */
#include "support/Waiting.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTimer>

#include <thread>

using namespace std::chrono_literals;

bool WaitUntil(const std::function<bool()>& condition, std::chrono::milliseconds limit)
{
    // Wakes the loop for conditions that come true without an event.
    QTimer tick;
    tick.start(5ms);
    for (const QDeadlineTimer deadline(limit); !condition();) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        // processEvents() leaves deferred deletions alone when called outside a running loop, so
        // they are sent explicitly.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    return true;
}

bool WaitWithoutEvents(const std::function<bool()>& condition, std::chrono::milliseconds limit)
{
    for (const QDeadlineTimer deadline(limit); !condition(); std::this_thread::sleep_for(1ms)) {
        if (deadline.hasExpired())
            return false;
    }
    return true;
}

void DeliverEvents()
{
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
