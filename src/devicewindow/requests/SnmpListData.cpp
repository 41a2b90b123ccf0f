/*
 * Keeps the last two readings of a list and computes a value for each object from them.
 * TakeValues() drops a reading that comes too early, and otherwise runs Store() and
 * ComputeValues(), which can also be called separately in that order. Bindings belong to objects
 * by position, and the uptime read along with them measures the time between readings.
 */
#include "devicewindow/requests/SnmpListData.h"

#include "model/charts/Counters.h"

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <utility>

namespace {

constexpr int TicksPerSecond = 100;

/// By how many ticks a reading may come early and still count.
constexpr int PollTolerance = 20;

/// Some agents give numbers as text.
AsnAny ToNumber(const AsnAny& value)
{
    if (value.Type() != AsnType::OctetString)
        return value;
    // Reads the digits at the start, so "42 ms" gives 42, and text without any gives 0.
    const qint64 number = std::strtoll(value.Bytes().constData(), nullptr, 10);
    return AsnAny::Unsigned(AsnType::Integer, quint64(number));
}

bool IsBelow(const AsnAny& a, const AsnAny& b)
{
    // Integers are signed: compared as unsigned 64-bit numbers, -1 would be above 1.
    return a.Type() == AsnType::Integer ? a.ToInt64() < b.ToInt64() : a.ToUInt64() < b.ToUInt64();
}

} // namespace

void CSnmpListData::Reset()
{
    m_previous.clear();
    m_current.clear();
    m_values.clear();
}

bool CSnmpListData::TakeValues(const SnmpVarBindList& bindings, int frequencySeconds)
{
    // Has to be found out before Store(), which fills m_current.
    const bool first = m_current.empty();
    if (!first && m_list->NeedsTwoReadings()) {
        const quint64 uptime = UptimeOf(ToReading(bindings));
        // At 5 seconds the limit is 5 * 100 - 20 = 480 ticks: a reading 479 ticks after the last
        // is dropped, one after 480 is taken. A dropped reading is not stored, so the time keeps
        // counting from the older one. An uptime that fell skips the limit, which also keeps the
        // unsigned subtraction from wrapping.
        if (uptime >= Uptime() && qint64(uptime - Uptime()) < qint64(frequencySeconds) * TicksPerSecond - PollTolerance)
            return false;
    }
    Store(bindings);
    return !(first && m_list->NeedsTwoReadings()) && ComputeValues();
}

void CSnmpListData::Store(const SnmpVarBindList& bindings)
{
    m_previous = std::exchange(m_current, ToReading(bindings));
}

bool CSnmpListData::ComputeValues()
{
    const double elapsed = GetCounterDelta(Uptime(), UptimeOf(m_previous));
    m_values.clear();
    for (size_t index = 0; index < m_current.size(); ++index) {
        const AsnAny& current = m_current[index];
        if (m_list->Objects()[index].m_absolute) {
            m_values.push_back(current.ToDouble());
            continue;
        }
        const AsnAny* previous = IsMeasured(index) ? &m_previous[index] : nullptr;
        // The values then end before this object and are not to be used. The lower reading stays
        // stored, so the next one is compared with it.
        if (previous && IsBelow(current, *previous))
            return false;
        // Without a reading before (a chart's first, whose rates the poller does not show) or with one from an object
        // that had only just appeared, no increase has been counted.
        const bool counted = previous && previous->IsNumber();
        // The subtraction is done in 64-bit integers, where a small increase of a huge counter
        // stays exact. It cannot wrap, since a current value below the previous one has returned
        // already.
        m_values.push_back(counted ? GetCounterRate(current.ToUInt64() - previous->ToUInt64(), 0, elapsed) : 0);
    }
    return true;
}

bool CSnmpListData::IsMeasured(size_t index) const
{
    return !m_previous.empty() || m_list->Objects()[index].m_absolute;
}

quint64 CSnmpListData::Uptime() const
{
    return UptimeOf(m_current);
}

bool CSnmpListData::DeviceRestarted() const
{
    constexpr quint64 TicksPerDay = 24 * 60 * 60 * TicksPerSecond;
    const quint64 before = UptimeOf(m_previous);
    // A 32-bit uptime runs over after 4294967295 ticks, and a day is 8640000. A fall from 500000
    // to 3000 is a restart; a fall from 4294000000 is not, as that is above 4286327295, within a
    // day of the limit.
    return Uptime() < before && before < std::numeric_limits<quint32>::max() - TicksPerDay;
}

quint64 CSnmpListData::UptimeOf(const Reading& reading) const
{
    const std::optional<int> index = m_list->UptimeIndex();
    return index && *index < std::ssize(reading) ? reading[*index].ToUInt64() : 0;
}

CSnmpListData::Reading CSnmpListData::ToReading(const SnmpVarBindList& bindings) const
{
    // The reading has the list's length whatever the reply's: missing bindings leave default
    // values and surplus ones are ignored, so an object's index is valid in every stored reading.
    Reading reading(m_list->GetCount());
    for (size_t index = 0; index < std::min(reading.size(), bindings.size()); ++index)
        reading[index] = ToNumber(bindings[index].value);
    return reading;
}
