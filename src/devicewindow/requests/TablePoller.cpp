/*
 * Lets a table walk supply the requests of the polling cycle and emits a signal for each row it
 * yields. When a reply yields none, m_ended makes the next request empty, which completes the
 * cycle.
 */
#include "devicewindow/requests/TablePoller.h"

// The walk is given m_columns, not the parameter, which has been moved from by then; m_columns
// must therefore stay declared before m_walk.
TablePoller::TablePoller(const CPadDoc& document, CMibNodeArray columns)
    : RequestPoller(document, PduType::GetNext), m_columns(std::move(columns)),
      m_walk(m_columns, TableWalk::End::WithLastColumn, ListRowCost)
{}

void TablePoller::Rewind()
{
    m_walk.Restart();
    m_ended = false;
}

SnmpVarBindList TablePoller::BuildNextRequest()
{
    return m_ended ? SnmpVarBindList() : m_walk.BuildTableRowBindings();
}

void TablePoller::TakeReply(const SnmpVarBindList& bindings)
{
    const std::optional<TableRow> row = m_walk.TakeRow(bindings);
    m_ended = !row;
    if (row)
        emit RowRead(*row);
}
