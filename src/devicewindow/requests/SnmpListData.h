#pragma once

#include "devicewindow/requests/RequestDataArray.h"
#include "devicewindow/requests/SnmpList.h"

/// The last two readings of a list, and the values that follow from them: an absolute object's value as it is,
/// any other as a rate per second.
class CSnmpListData {
public:
    /// The list must outlive this.
    explicit CSnmpListData(const CSnmpList& list) : m_list(&list) {}

    const CSnmpList& List() const { return *m_list; }

    /// The next reading is a first one.
    void Reset();

    /// A form's reading. True when Values() are new, and its expressions are to be evaluated with the list's label map.
    /// They are not after the first reading of a list that needs two, when less than the polling frequency has passed
    /// on the device, and when a counter went backwards.
    bool TakeValues(const SnmpVarBindList& bindings, int frequencySeconds);

    /// Makes the current reading the previous one.
    void Store(const SnmpVarBindList& bindings);

    /// False when a counter is below its previous reading.
    bool ComputeValues();

    /// One for each of the list's objects; 0 where it is not measured.
    const std::vector<double>& Values() const { return m_values; }

    /// A rate needs two readings: after the first, only the absolute objects have their values.
    bool IsMeasured(size_t index) const;

    /// Of the current reading, in hundredths of a second; 0 when the list has none.
    quint64 Uptime() const;

    /// Whether the uptime fell between the two readings, other than by running over.
    bool DeviceRestarted() const;

private:
    using Reading = std::vector<AsnAny>;

    quint64 UptimeOf(const Reading& reading) const;
    Reading ToReading(const SnmpVarBindList& bindings) const;

    const CSnmpList* m_list;
    Reading m_previous;
    Reading m_current;
    std::vector<double> m_values;
};

using CSnmpListDataArray = RequestDataArray<CSnmpListData, CSnmpListArray>;
