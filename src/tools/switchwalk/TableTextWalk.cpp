/*
 * Turns GETNEXT replies into rows of text for a fixed set of columns. BuildBindings asks for the
 * columns still in play, and GetMoreTable spreads the reply over the full width again, so
 * TableWalk and the caller see the same columns throughout.
 */
#include "tools/switchwalk/TableTextWalk.h"

#include "model/requests/ReplyTexts.h"

#include <platform/mibmodel/MibNode.h>

#include <numeric>

TableTextWalk::TableTextWalk(const CMibNodeArray& columns)
    : m_walk(columns, TableWalk::End::WithLastColumn, TextRowCost), m_columnCount(columns.size()),
      m_askedColumns(columns.size())
{
    // Holds the positions of the columns still asked for, at first 0, 1, 2 and so on.
    std::iota(m_askedColumns.begin(), m_askedColumns.end(), 0);
    for (const CMibNode& column : columns)
        m_octetDisplays.push_back(OctetDisplayOf(&column));
}

SnmpVarBindList TableTextWalk::BuildBindings() const
{
    const SnmpVarBindList all = m_walk.BuildTableRowBindings();
    SnmpVarBindList asked;
    for (const size_t column : m_askedColumns)
        asked.push_back(all[column]);
    return asked;
}

TableTextWalk::Outcome TableTextWalk::GetMoreTable(const SNMP_PACKET& reply)
{
    if (TableWalk::IsEndOfMib(reply))
        return DropColumn(reply);
    if (reply.errorStatus != SnmpError::NoError)
        return {Step::Error};

    // Columns that are not asked for, or that the reply lacks, count as ended. If columns 0 and 2
    // are asked, the reply's second binding belongs in place 2, not 1.
    SnmpVarBindList all(m_columnCount, {{}, AsnAny::Empty(AsnType::EndOfMibView)});
    for (size_t i = 0; i < m_askedColumns.size() && i < reply.bindings.size(); ++i)
        all[m_askedColumns[i]] = reply.bindings[i];
    const std::optional<TableRow> row = m_walk.TakeRow(all);
    if (!row)
        return m_walk.CutShort() ? Outcome{Step::RowLimit} : End();

    QStringList cells;
    for (size_t column = 0; column < row->cells.size(); ++column) {
        const std::optional<AsnAny>& cell = row->cells[column];
        cells << (cell ? CSnmp::AsnAnyToString(*cell, m_octetDisplays[column]) : NoCell);
    }
    return {Step::Row, cells};
}

/// SNMPv1 fails the whole request when nothing follows one of its columns; the others may still have rows.
TableTextWalk::Outcome TableTextWalk::DropColumn(const SNMP_PACKET& reply)
{
    // An index that points at none of the asked columns leaves nothing to drop, so the table ends
    // here.
    if (reply.errorIndex < 1 || reply.errorIndex > std::ssize(m_askedColumns))
        return End();
    // The error index counts from 1 within the request, not the table: with columns 0 and 2 asked,
    // index 2 removes column 2.
    m_askedColumns.erase(m_askedColumns.begin() + reply.errorIndex - 1);
    return m_askedColumns.empty() ? End() : Outcome{Step::AskAgain};
}

TableTextWalk::Outcome TableTextWalk::End() const
{
    return {Step::End, QStringList(qsizetype(m_columnCount), NoCell)};
}
