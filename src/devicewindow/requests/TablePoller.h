#pragma once

#include "devicewindow/requests/RequestPoller.h"
#include "model/requests/TableWalk.h"

/// Reads a table request row by row, until its longest column ends.
class TablePoller : public RequestPoller {
    Q_OBJECT

public:
    TablePoller(const CPadDoc& document, CMibNodeArray columns);

    const CMibNodeArray& Columns() const { return m_columns; }

    /// Whether the last cycle ended because the table had more rows than a walk takes.
    bool CutShort() const { return m_walk.CutShort(); }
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
