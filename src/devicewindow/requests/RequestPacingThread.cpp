#include "devicewindow/requests/RequestPacingThread.h"

#include <algorithm>
#include <limits>

namespace {

constexpr int LongestWaitSeconds = std::numeric_limits<int>::max() / 1000;

} // namespace

CRequestPacingThread::CRequestPacingThread()
{
    m_timer.setSingleShot(true);
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, &CRequestPacingThread::OnWaitOver);
}

void CRequestPacingThread::Start(int intervalSeconds, ReplyTimeout replyTimeout, int polls)
{
    m_interval = intervalSeconds;
    m_replyTimeout = std::move(replyTimeout);
    m_pollsLeft = polls;
    Enter(Phase::AwaitingReply);
}

void CRequestPacingThread::Stop()
{
    m_timer.stop();
    m_phase = Phase::Stopped;
    m_pollsLeft = 0;
}

void CRequestPacingThread::ReplyReceived()
{
    if (--m_pollsLeft > 0)
        ContinuePolling();
    else
        Stop();
}

void CRequestPacingThread::ContinuePolling()
{
    if (m_phase == Phase::AwaitingReply)
        Enter(Phase::AwaitingInterval);
}

void CRequestPacingThread::Enter(Phase phase)
{
    m_phase = phase;
    const int seconds = phase == Phase::AwaitingReply ? m_replyTimeout() : m_interval;
    m_timer.start(std::chrono::seconds(std::clamp(seconds, 1, LongestWaitSeconds)));
}

void CRequestPacingThread::OnWaitOver()
{
    const bool intervalOver = m_phase == Phase::AwaitingInterval;
    Enter(Phase::AwaitingReply);
    if (intervalOver)
        emit NextRequest();
    else
        emit TimedOut();
}
