#pragma once

#include "core/MyObjList.h"

#include <platform/mibmodel/MibNode.h>

#include <QList>

class CCtrlRectTracker;

/// The columns that a form reads of one table.
class CSnmpTable {
public:
    explicit CSnmpTable(CMibNode entry) : m_entry(std::move(entry)) {}

    /// The table or entry object, whose OID and label name the table.
    const CMibNode& Entry() const { return m_entry; }
    const CMibNodeArray& Columns() const { return m_columns; }

    /// False when the table already has a column of that full label.
    bool AddColumn(CMibNode column);

    /// Moves this table's columns whose row is open out of `pending`. True when any was added.
    bool AddColumns(CMibNodeList& pending);

    /// The position of the column with that full label.
    std::optional<int> FindColumn(const QString& label) const;

    /// The controls that show this table's rows. The form chooses, owns and feeds them.
    void AddControl(CCtrlRectTracker* control) { m_controls.append(control); }
    const QList<CCtrlRectTracker*>& Controls() const { return m_controls; }

private:
    CMibNode m_entry;
    CMibNodeArray m_columns;
    QList<CCtrlRectTracker*> m_controls;
};

using CSnmpTableArray = CMyObjList<CSnmpTable>;
