#pragma once

#include "devicewindow/requests/RequestDataArray.h"
#include "devicewindow/requests/SnmpTable.h"
#include "model/requests/TableWalk.h"

#include <QStringList>

/// The rows that a form has read of a table. The table ends with its shortest column, and with a reply of which
/// TableWalk::IsEndOfMib() holds.
class CSnmpTableData {
public:
    /// What a row takes: its instance and texts, and a line of the form's row selector, as measured against an agent
    /// whose rows never end.
    static constexpr RowCost FormRowCost{.row = 700, .cell = 80};

    /// The table must have its columns, and outlive this.
    explicit CSnmpTableData(const CSnmpTable& table);

    const CSnmpTable& Table() const { return *m_pSnmpTable; }

    /// Forgets the rows; the next request asks for the first.
    void Reset();

    /// The bindings of the GETNEXT for the first or next row.
    SnmpVarBindList BuildBindings() const { return m_walk.BuildTableRowBindings(); }

    /// Takes the reply to them. False at the end of the table, and at a bound of the walk.
    bool AddRow(const SnmpVarBindList& bindings);

    /// The bound at which the last reading stopped, when the table had more rows.
    std::optional<WalkBound> CutShort() const { return m_walk.CutShort(); }

    /// Takes new values of cells that it has; false when the bindings name none.
    bool UpdateCells(const SnmpVarBindList& bindings);

    /// The index of each row, without a leading dot.
    const QStringList& Instances() const { return m_instances; }

    /// The value texts of each row, one for each column; empty where the row has a hole.
    const QList<QStringList>& Rows() const { return m_rows; }

private:
    const CSnmpTable* m_pSnmpTable;
    TableWalk m_walk;
    QStringList m_instances;
    QList<QStringList> m_rows;
};

using CSnmpTableDataArray = RequestDataArray<CSnmpTableData, CSnmpTableArray>;
