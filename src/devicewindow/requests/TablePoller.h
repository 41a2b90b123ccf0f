#pragma once

#include "devicewindow/requests/RequestPoller.h"
#include "model/requests/TableWalk.h"

/// Reads a table request row by row, until its longest column ends.
class TablePoller : public RequestPoller {
    Q_OBJECT

public:
    /// What a row takes in the pane's list, an item with a text for each column and the row as it was read, as
    /// measured against an agent whose rows never end.
    static constexpr RowCost ListRowCost{.row = 560, .cell = 215};

    TablePoller(const CPadDoc& document, CMibNodeArray columns);

    const CMibNodeArray& Columns() const { return m_columns; }

    /// The bound that ended the last cycle, when the table had more rows.
    std::optional<WalkBound> CutShort() const { return m_walk.CutShort(); }
    int RowCount() const { return m_walk.RowCount(); }
    const CMibNode* FindNodeByOid(const QString& oid) const override { return m_columns.FindNodeByOid(oid); }

signals:
    void RowRead(const TableRow& row);

private:
    void Rewind() override;
    SnmpVarBindList BuildNextRequest() override;
    void TakeReply(const SnmpVarBindList& bindings) override;
    bool EndsCycle(const SNMP_PACKET& reply) const override { return TableWalk::IsEndOfMib(reply); }

    const CMibNodeArray m_columns;
    TableWalk m_walk;
    bool m_ended = false;
};
