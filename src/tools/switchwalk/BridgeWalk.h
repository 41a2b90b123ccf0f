#pragma once

#include "tools/walk/WalkedOids.h"

#include <zusnmp/WalkSwitch.h>

#include <QHash>

#include <map>
#include <set>

/// The course of a switch walk, without the sending: the VLANs, the interface names, and then the forwarding and
/// port tables, once as they are and once for each VLAN.
class BridgeWalk {
public:
    enum class Vlans { Find, Skip };

    /// A switch that has more than `maxRows` rows to tell, all passes together, fails the walk.
    BridgeWalk(Vlans vlans, int maxRows);

    /// What the next GETNEXT names, and the VLAN in which it asks; empty for none.
    const AsnObjectIdentifier& Position() const { return m_position; }
    QString Vlan() const { return m_vlanIds.value(m_vlanIndex); }

    void GetMore(const SNMP_PACKET& reply);
    void OnTimeout();

    /// The progress or, at the end, a CWalkSwitch::Code.
    int Code() const { return m_code; }

    /// What the walk reads now: "the forwarding table in VLAN 20".
    QString DescribePass() const;

    const std::set<IfIndexToHWEntry>& Stations() const { return m_stations; }
    const std::map<quint32, QString>& Names() const { return m_names; }

private:
    enum class Column { VlanState, IfDescr, FdbPort, PortIfIndex };

    static const AsnObjectIdentifier& OidOf(Column column);

    void Begin(Column column);
    bool IsInColumn(const SnmpVarBind& binding) const;
    void TakeRow(const AsnObjectIdentifier& instance, const QString& value);
    int BridgeStep() const;
    void EndColumn();
    void FailColumn();
    void TryNextVlanId();
    void CalcResult();

    int m_rowsLeft;
    int m_code = 0;

    Column m_column = Column::VlanState;
    AsnObjectIdentifier m_position;
    WalkedOids m_seen; ///< In this column; a walk that never ends may meet millions.
    int m_rowsInColumn = 0;

    QStringList m_vlanIds;
    int m_vlanIndex = -1;
    bool m_anyPassAnswered = false;

    std::map<quint32, QString> m_names;
    std::map<MacAddress, QString> m_portOfStation;
    QHash<QString, quint32> m_ifIndexOfPort;
    std::set<IfIndexToHWEntry> m_stations;
};
