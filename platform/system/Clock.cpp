/*
 * Gives the date and a steady tick count, both of which can be frozen and moved forward by hand.
 * Each reading is a base, live or frozen, plus one shared offset, taken under the mutex, so an
 * advance of 500 ms shows in both alike.
 */
#include <platform/system/Clock.h>

#include <mutex>
#include <optional>

using std::chrono::milliseconds;

namespace {

struct Reading {
    milliseconds date;
    milliseconds ticks;
};

std::mutex g_mutex;
std::optional<Reading> g_frozen;
milliseconds g_offset{};

template <typename SystemClock>
milliseconds SinceEpoch()
{
    return std::chrono::duration_cast<milliseconds>(SystemClock::now().time_since_epoch());
}

Reading Read()
{
    const std::scoped_lock lock(g_mutex);
    const Reading base =
        g_frozen ? *g_frozen
                 : Reading{SinceEpoch<std::chrono::system_clock>(), SinceEpoch<std::chrono::steady_clock>()};
    return {base.date + g_offset, base.ticks + g_offset};
}

} // namespace

QDateTime Clock::Now()
{
    return QDateTime::fromMSecsSinceEpoch(Read().date.count());
}

qint64 Clock::UnixTime()
{
    return std::chrono::duration_cast<std::chrono::seconds>(Read().date).count();
}

milliseconds Clock::Ticks()
{
    return Read().ticks;
}

void Clock::Freeze(const QDateTime& time)
{
    // Ticks() locks the mutex itself and must run before the lock below. It includes the offset,
    // so the ticks do not jump back when that is cleared.
    const milliseconds ticks = Ticks();
    const std::scoped_lock lock(g_mutex);
    g_frozen = Reading{milliseconds(time.toMSecsSinceEpoch()), ticks};
    g_offset = {};
}

void Clock::Advance(milliseconds step)
{
    const std::scoped_lock lock(g_mutex);
    g_offset += step;
}

void Clock::Reset()
{
    const std::scoped_lock lock(g_mutex);
    g_frozen.reset();
    g_offset = {};
}
