/*
 * Gathers the objects of a GET without duplicates, adds the uptime where rates are wanted, and
 * turns the list into bindings. m_labels gives each object's index in m_objects, so both grow
 * together and positions stay valid. The free functions work on a whole array of lists: they open
 * a new list when the last is full, and find the object that a reply's name belongs to.
 */
#include "devicewindow/requests/SnmpList.h"

#include <platform/snmp/Snmp.h>

#include <algorithm>

namespace {

constexpr auto UptimeLabel = "sysUpTime";

CMibNode UptimeObject()
{
    CMibNode uptime(UptimeLabel, 3, MibType::TimeTicks, MibAccess::ReadOnly);
    uptime.m_oid = "1.3.6.1.2.1.1.3";
    return uptime;
}

} // namespace

bool HalveMaxObjects(int& maximum)
{
    constexpr int SmallestToHalve = 10;
    // From 60 the maximum goes to 30, 15 and 7. As 7 is below 10, the next call returns false and
    // leaves it at 7.
    if (maximum < SmallestToHalve)
        return false;
    maximum /= 2;
    return true;
}

bool CSnmpList::AddNode(CMibNode object)
{
    const QString label = object.GetFullLabel();
    if (m_labels.contains(label))
        return false;
    // The count before push_back() is the index that the object is about to get, so the label has
    // to be entered first.
    m_labels.insert(label, GetCount());
    m_objects.push_back(std::move(object));
    return true;
}

bool CSnmpList::NeedsTwoReadings() const
{
    // One object that is not absolute is enough. An empty form list needs no second reading, since
    // all_of holds for no objects.
    if (m_kind == RequestKind::Form)
        return !std::ranges::all_of(m_objects, &CMibNode::m_absolute);
    return m_kind == RequestKind::Chart;
}

void CSnmpList::Prepare()
{
    // The uptime goes to the end, so earlier positions do not shift. The test makes repeated calls
    // harmless, as BuildBindings() prepares the list each time.
    if (NeedsTwoReadings() && !UptimeIndex())
        AddNode(UptimeObject());
}

std::optional<int> CSnmpList::UptimeIndex() const
{
    const auto found = m_labels.find(UptimeLabel);
    return found == m_labels.end() ? std::nullopt : std::optional(*found);
}

SnmpVarBindList CSnmpList::BuildBindings()
{
    Prepare();
    SnmpVarBindList bindings;
    // An OID that cannot be converted still gets a binding, with an empty name, so that bindings
    // and objects keep the same positions.
    for (const CMibNode& object : m_objects)
        bindings.push_back({CSnmp::StringToOid(object.GetFullOid()).value_or(AsnObjectIdentifier())});
    return bindings;
}

CSnmpList& ListWithRoom(CSnmpListArray& lists, RequestKind kind, int maximum, int count)
{
    // With a maximum of 60, a list of 58 has no room for 3 more, and a new one begins. An empty
    // last list is taken even if the count alone exceeds the maximum; a new list would be no
    // roomier.
    if (lists.empty() || (lists.back()->GetCount() > 0 && lists.back()->GetCount() + count > maximum))
        lists.push_back(std::make_unique<CSnmpList>(kind));
    return *lists.back();
}

bool AnyListNeedsUptime(const CSnmpListArray& lists)
{
    return std::ranges::any_of(lists, &CSnmpList::NeedsTwoReadings);
}

const CMibNode* FindNodeByOid(const CSnmpListArray& lists, const QString& oid)
{
    // Another row of the same column may stand in an earlier list.
    const CMibNode* sameColumn = nullptr;
    for (const auto& list : lists) {
        const CMibNode* object = list->Objects().FindNodeByOid(oid);
        if (object && object->GetFullOid() == oid)
            return object;
        if (!sameColumn)
            sameColumn = object;
    }
    return sameColumn;
}
