/*
 * Turns the replies of a table walk into rows of text for a form. m_instances and m_rows are
 * filled and emptied together, so an index means the same row in both; UpdateCells() relies on
 * this to find a cell from a binding's name.
 */
#include "devicewindow/requests/SnmpTableData.h"

#include "model/requests/ReplyTexts.h"

CSnmpTableData::CSnmpTableData(const CSnmpTable& table)
    : m_pSnmpTable(&table), m_walk(table.Columns(), TableWalk::End::WithFirstColumn, FormRowCost)
{}

void CSnmpTableData::Reset()
{
    m_walk.Restart();
    m_instances.clear();
    m_rows.clear();
}

bool CSnmpTableData::AddRow(const SnmpVarBindList& bindings)
{
    const std::optional<TableRow> row = m_walk.TakeRow(bindings);
    if (!row)
        return false;

    m_instances << CSnmp::OidToString(row->instance);
    QStringList& texts = m_rows.emplace_back();
    const CMibNodeArray& columns = m_pSnmpTable->Columns();
    for (size_t column = 0; column < row->cells.size(); ++column) {
        const std::optional<AsnAny>& cell = row->cells[column];
        // A hole takes an empty text rather than none, so that a text's position remains its
        // column.
        texts << (cell ? ValueText(*cell, &columns[column]) : QString());
    }
    return true;
}

bool CSnmpTableData::UpdateCells(const SnmpVarBindList& bindings)
{
    bool updated = false;
    const CMibNodeArray& columns = m_pSnmpTable->Columns();
    for (const SnmpVarBind& binding : bindings) {
        const QString name = CSnmp::OidToString(binding.name);
        for (int column = 0; column < std::ssize(columns); ++column) {
            const QString prefix = columns[column].m_oid + '.';
            // For column 1.3.5 the name 1.3.5.7.1 leaves the instance 7.1, which is looked up
            // among the rows read so far. An instance that is not there gives -1: the binding is
            // passed over and no row is added.
            const qsizetype row = name.startsWith(prefix) ? m_instances.indexOf(name.mid(prefix.size())) : -1;
            if (row >= 0) {
                m_rows[row][column] = ValueText(binding.value, &columns[column]);
                updated = true;
            }
        }
    }
    return updated;
}
