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
    const qint64 number = std::strtoll(value.Bytes().constData(), nullptr, 10);
    return AsnAny::Unsigned(AsnType::Integer, quint64(number));
}

bool IsBelow(const AsnAny& a, const AsnAny& b)
{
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
    const bool first = m_current.empty();
    if (!first && m_list->NeedsTwoReadings()) {
        const quint64 uptime = UptimeOf(ToReading(bindings));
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
        if (m_list->Objects()[index].m_absolute)
            m_values.push_back(current.ToDouble());
        else if (!IsMeasured(index))
            m_values.push_back(0);
        else if (IsBelow(current, m_previous[index]))
            return false;
        else if (!m_previous[index].IsNumber()) // The object has only just appeared: all it has counted is no increase.
            m_values.push_back(0);
        else
            m_values.push_back(GetCounterRate(current.ToUInt64() - m_previous[index].ToUInt64(), 0, elapsed));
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
    return Uptime() < before && before < std::numeric_limits<quint32>::max() - TicksPerDay;
}

quint64 CSnmpListData::UptimeOf(const Reading& reading) const
{
    const std::optional<int> index = m_list->UptimeIndex();
    return index && *index < std::ssize(reading) ? reading[*index].ToUInt64() : 0;
}

CSnmpListData::Reading CSnmpListData::ToReading(const SnmpVarBindList& bindings) const
{
    Reading reading(m_list->GetCount());
    for (size_t index = 0; index < std::min(reading.size(), bindings.size()); ++index)
        reading[index] = ToNumber(bindings[index].value);
    return reading;
}
