#pragma once

#include "core/WalkLimit.h"

#include <platform/snmp/SnmpPacket.h>

#include <optional>

class CMibNodeArray;

struct TableRow {
    AsnObjectIdentifier instance;
    std::vector<std::optional<AsnAny>> cells; ///< One for each column; nothing where the row has a hole.
};

/// Steps through the columns of a table with one GETNEXT a row. Instances only ever rise, and there are at most
/// `maxRows` rows, so the walk ends.
///
/// A column is over when its binding lies outside it, is an exception such as endOfMibView, or does not advance.
class TableWalk {
public:
    enum class End { WithLastColumn, WithFirstColumn };

    TableWalk() = default;
    TableWalk(const CMibNodeArray& columns, End end, int maxRows = MaxWalkRows);

    void Restart()
    {
        m_instance.clear();
        m_rowCount = 0;
        m_cutShort = false;
    }

    /// The bindings that ask for the next row.
    SnmpVarBindList BuildTableRowBindings() const;

    /// The row in the reply to those bindings; nothing at the end of the table, and in place of a row past the
    /// `maxRows` that the walk has taken.
    std::optional<TableRow> TakeRow(const SnmpVarBindList& bindings);

    /// Whether the device offered more rows than the walk takes.
    bool CutShort() const { return m_cutShort; }

    /// Whether an error reply to a GETNEXT only says that nothing follows, as SNMPv1 agents do. From SNMPv2c on,
    /// the end is an exception in the binding, and noSuchName is an error like any other.
    static bool IsEndOfMib(const SNMP_PACKET& reply)
    {
        return reply.errorStatus == SnmpError::NoSuchName && reply.version == SnmpProtocolVersion::V1;
    }

private:
    std::optional<AsnObjectIdentifier> InstanceInColumn(size_t column, const SnmpVarBindList& bindings) const;

    std::vector<AsnObjectIdentifier> m_columns;
    End m_end = End::WithLastColumn;
    int m_maxRows = MaxWalkRows;
    AsnObjectIdentifier m_instance;
    int m_rowCount = 0;
    bool m_cutShort = false;
};
