#include "devicewindow/requests/SnmpTableData.h"

#include <platform/snmp/Snmp.h>

CSnmpTableData::CSnmpTableData(const CSnmpTable& table)
    : m_pSnmpTable(&table), m_walk(table.Columns(), TableWalk::End::WithFirstColumn)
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
    for (const std::optional<AsnAny>& cell : row->cells)
        texts << (cell ? CSnmp::AsnAnyToString(*cell) : QString());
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
            const qsizetype row = name.startsWith(prefix) ? m_instances.indexOf(name.mid(prefix.size())) : -1;
            if (row >= 0) {
                m_rows[row][column] = CSnmp::AsnAnyToString(binding.value);
                updated = true;
            }
        }
    }
    return updated;
}
