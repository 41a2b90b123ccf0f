/*
 * Decides, reply by reply, what a switch walk asks next and gathers what it learns. GetMore checks
 * a reply, TakeRow stores its row, and EndColumn, FailColumn or TryNextVlanId choose the next
 * table or the final code. The first pass reads the bridge tables without a VLAN, and later passes
 * repeat the two bridge tables for each VLAN found. The caller sends a GETNEXT for Position() in
 * Vlan(), feeds the outcome back, and goes on until Code() is an end code. CalcResult joins
 * stations to interfaces through the bridge port, which both tables share.
 */
#include "tools/switchwalk/BridgeWalk.h"

#include "model/requests/TableWalk.h"

#include <platform/snmp/Snmp.h>

#include <algorithm>

namespace {

/// The part of the progress that the VLANs take, and again the names. The bridge tables have the rest.
constexpr int PassShare = 150;
constexpr int BridgeStart = 2 * PassShare;

/// Nears PassShare without reaching it, for nobody knows how many rows will come.
int ShareAfter(int rows)
{
    // Rows must be at least 1: row 1 gives 0, row 2 gives 75, row 3 gives 100 and row 150 gives
    // 149.
    return PassShare * (rows - 1) / rows;
}

/// The index of the VLAN table is the management domain, then the VLAN.
QString VlanOf(const AsnObjectIdentifier& instance)
{
    // An instance 1.20 yields VLAN 20; one with a single number is taken whole.
    return CSnmp::OidToString({instance.begin() + (instance.size() > 1 ? 1 : 0), instance.end()});
}

// The first six numbers of the instance are the address. A shorter instance gives nothing, and its
// row is counted but not stored.
std::optional<MacAddress> StationOf(const AsnObjectIdentifier& instance)
{
    MacAddress mac{};
    if (instance.size() < mac.size())
        return std::nullopt;
    std::transform(instance.begin(), instance.begin() + mac.size(), mac.begin(), [](quint32 id) { return quint8(id); });
    return mac;
}

} // namespace

BridgeWalk::BridgeWalk(Vlans vlans, int maxRows) : m_rowsLeft(maxRows), m_code(vlans == Vlans::Find ? 0 : PassShare)
{
    // Without the VLAN table the walk starts at the names, so its progress starts at PassShare, as
    // if that table were done.
    Begin(vlans == Vlans::Find ? Column::VlanState : Column::IfDescr);
}

QString BridgeWalk::DescribePass() const
{
    static const std::map<Column, QString> Tables{{Column::VlanState, "the VLANs"},
                                                  {Column::IfDescr, "the interface names"},
                                                  {Column::FdbPort, "the forwarding table"},
                                                  {Column::PortIfIndex, "the bridge ports"}};
    const QString& table = Tables.at(m_column);
    return Vlan().isEmpty() ? table : QString("%1 in VLAN %2").arg(table, Vlan());
}

void BridgeWalk::GetMore(const SNMP_PACKET& reply)
{
    if (TableWalk::IsEndOfMib(reply))
        return EndColumn();
    if (reply.errorStatus != SnmpError::NoError || reply.bindings.empty())
        return FailColumn();

    // Some switches list their stations out of order and still come to an end; only a repetition proves a loop.
    const SnmpVarBind& binding = reply.bindings.front();
    // A name outside the column is the normal end of a table, so neither case is treated as an
    // error here.
    if (!IsInColumn(binding) || !m_seen.Insert(binding.name))
        return EndColumn();
    // The budget is shared by all columns and passes, and rows that TakeRow skips use it up too.
    // With maxRows 2, the third row fails the walk.
    if (--m_rowsLeft < 0) {
        m_code = CWalkSwitch::TooManyRows;
        return;
    }
    m_position = binding.name;
    TakeRow({m_position.begin() + std::ssize(OidOf(m_column)), m_position.end()}, CSnmp::AsnAnyToString(binding.value));
}

// A timeout gives up the current pass, not the whole walk: the next VLAN is tried, and TimedOut is
// the result only if no VLAN is left and no pass has answered.
void BridgeWalk::OnTimeout()
{
    TryNextVlanId();
}

const AsnObjectIdentifier& BridgeWalk::OidOf(Column column)
{
    // A new Column needs an entry here and in DescribePass, because at() throws on a missing key.
    static const std::map<Column, AsnObjectIdentifier> oids{
        {Column::VlanState, {1, 3, 6, 1, 4, 1, 9, 9, 46, 1, 3, 1, 1, 3}},
        {Column::IfDescr, {1, 3, 6, 1, 2, 1, 2, 2, 1, 2}},
        {Column::FdbPort, {1, 3, 6, 1, 2, 1, 17, 4, 3, 1, 2}},
        {Column::PortIfIndex, {1, 3, 6, 1, 2, 1, 17, 1, 4, 1, 2}},
    };
    return oids.at(column);
}

void BridgeWalk::Begin(Column column)
{
    m_column = column;
    m_position = OidOf(column);
    m_seen = {};
    // The column's own OID counts as seen, so a reply that repeats it ends the column. TakeRow
    // therefore never gets an empty instance and may call front() on it.
    m_seen.Insert(m_position);
    m_rowsInColumn = 0;
}

bool BridgeWalk::IsInColumn(const SnmpVarBind& binding) const
{
    return !binding.value.IsException() && OidStartsWith(binding.name, OidOf(m_column));
}

void BridgeWalk::TakeRow(const AsnObjectIdentifier& instance, const QString& value)
{
    // Such rows are not counted, so a forwarding table with nothing else is treated as empty.
    if (m_column == Column::FdbPort && value == "0") // The switch's own address, or one whose port it does not know.
        return;

    // Raised before the switch, because ShareAfter divides by it.
    ++m_rowsInColumn;
    switch (m_column) {
    case Column::VlanState:
        m_code = ShareAfter(m_rowsInColumn);
        // A VLAN in another state gets no pass of its own, though its row still moves the
        // progress.
        if (value == "1")
            m_vlanIds << VlanOf(instance);
        break;
    case Column::IfDescr:
        m_code = PassShare + ShareAfter(m_rowsInColumn);
        m_names[instance.front()] = value;
        break;
    case Column::FdbPort:
        m_code += BridgeStep();
        if (const auto station = StationOf(instance))
            m_portOfStation[*station] = value;
        break;
    case Column::PortIfIndex:
        m_code += BridgeStep();
        // The key is text because the forwarding table's port is kept as text, and CalcResult
        // looks up one with the other.
        m_ifIndexOfPort[CSnmp::OidToString(instance)] = value.toUInt();
        break;
    }
}

/// The steps shrink towards the end, which they never reach.
int BridgeWalk::BridgeStep() const
{
    // This also keeps the division below from meeting zero.
    if (m_code <= BridgeStart)
        return 3;
    // The ratio is the whole bridge range over the part already used: below 2 more than half is
    // used, below 1.16 about 86 percent. Without VLANs there is one pass to fill the range, so the
    // steps are doubled. The cap holds the sum at MaxProgress - 1 or less.
    const float ratio = float(CWalkSwitch::MaxProgress - BridgeStart) / float(m_code - BridgeStart);
    const int step = ratio < 1.002F ? 0 : ratio < 1.16F ? 1 : ratio < 2.0F ? 2 : 3;
    return std::min(m_vlanIds.isEmpty() ? 2 * step : step, CWalkSwitch::MaxProgress - 1 - m_code);
}

// The VLAN table may be empty, as many switches have none. After it, an empty table fails the walk
// only when no VLANs are known; otherwise it just ends the pass.
void BridgeWalk::EndColumn()
{
    if (m_column == Column::VlanState)
        return Begin(Column::IfDescr);

    const bool empty = m_rowsInColumn == 0;
    if (empty && m_vlanIds.isEmpty())
        return FailColumn();
    if (!empty && m_column != Column::PortIfIndex)
        return Begin(m_column == Column::IfDescr ? Column::FdbPort : Column::PortIfIndex);

    // A pass counts as answered once it got as far as the bridge tables, even if they were empty.
    // An empty name table goes straight to the first VLAN and proves nothing about them.
    if (m_column != Column::IfDescr)
        m_anyPassAnswered = true;
    if (!empty)
        CalcResult();
    TryNextVlanId();
}

// An error reply ends the whole walk, even in a later VLAN, whereas a timeout there moves on to
// the next one.
void BridgeWalk::FailColumn()
{
    switch (m_column) {
    case Column::VlanState:
        m_code = CWalkSwitch::VlanTableError;
        break;
    case Column::IfDescr:
        m_code = CWalkSwitch::NoInterfaceNames;
        break;
    case Column::FdbPort:
        m_code = CWalkSwitch::NoForwardingTable;
        break;
    case Column::PortIfIndex:
        m_code = CWalkSwitch::NoPortTable;
        // Stations whose ports did come are still listed.
        CalcResult();
        break;
    }
}

void BridgeWalk::TryNextVlanId()
{
    if (m_vlanIndex + 1 < m_vlanIds.size()) {
        ++m_vlanIndex;
        Begin(Column::FdbPort);
    } else if (m_anyPassAnswered) {
        m_code = CWalkSwitch::Completed;
        CalcResult();
    } else {
        m_code = CWalkSwitch::TimedOut;
    }
}

/// It runs after each pass, so a station that two VLANs have on different interfaces is listed with both.
void BridgeWalk::CalcResult()
{
    // The two maps are kept from pass to pass, so a later VLAN may replace a station's port, while
    // the set keeps the earlier pair and drops duplicates. A station on port 5, with port 5 on
    // interface 10005, is listed under 10005; one whose port has no interface is left out.
    for (const auto& [mac, port] : m_portOfStation) {
        if (const auto ifIndex = m_ifIndexOfPort.constFind(port); ifIndex != m_ifIndexOfPort.cend())
            m_stations.insert({.ifIndex = *ifIndex, .mac = mac});
    }
}
