#pragma once

#include "core/WalkLimit.h"

#include <platform/snmp/SnmpPacket.h>

#include <optional>

class CMibNodeArray;

struct TableRow {
    AsnObjectIdentifier instance;
    std::vector<std::optional<AsnAny>> cells; ///< One for each column; nothing where the row has a hole.
};

/// What a row of a table takes where its walk keeps it, as measured on the heap: a part for the row, one for each cell,
/// and two bytes for each character of a value's text.
struct RowCost {
    qint64 row;
    qint64 cell;

    qint64 Of(const TableRow& row) const;
};

/// Steps through the columns of a table with one GETNEXT a row. Instances only ever rise, and there are at most
/// `maxRows` rows, which take at most `maxBytes` at their `cost` (and one row more), so the walk ends.
///
/// A column is over when its binding lies outside it, is an exception such as endOfMibView, or does not advance.
class TableWalk {
public:
    enum class End { WithLastColumn, WithFirstColumn };

    TableWalk(const CMibNodeArray& columns, End end, RowCost cost, int maxRows = MaxWalkRows,
              qint64 maxBytes = MaxWalkBytes);

    void Restart()
    {
        m_instance.clear();
        m_rowCount = 0;
        m_bytes = 0;
        m_cutShort.reset();
    }

    /// The bindings that ask for the next row.
    SnmpVarBindList BuildTableRowBindings() const;

    /// The row in the reply to those bindings; nothing at the end of the table, and in place of a row past a bound.
    std::optional<TableRow> TakeRow(const SnmpVarBindList& bindings);

    int RowCount() const { return m_rowCount; }

    /// What the rows taken cost.
    qint64 Bytes() const { return m_bytes; }

    /// The bound that stopped a device that offered more rows.
    std::optional<WalkBound> CutShort() const { return m_cutShort; }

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
    RowCost m_cost;
    int m_maxRows = MaxWalkRows;
    qint64 m_maxBytes = MaxWalkBytes;
    AsnObjectIdentifier m_instance;
    int m_rowCount = 0;
    qint64 m_bytes = 0;
    std::optional<WalkBound> m_cutShort;
};
