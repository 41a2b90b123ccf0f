#include "model/requests/TableWalk.h"

#include <platform/mibmodel/MibNode.h>
#include <platform/snmp/Snmp.h>

namespace {

/// It may be read beside a table's columns, but has no rows that could run out.
const AsnObjectIdentifier SysUpTimeInstance{1, 3, 6, 1, 2, 1, 1, 3, 0};

} // namespace

TableWalk::TableWalk(const CMibNodeArray& columns, End end, int maxRows) : m_end(end), m_maxRows(maxRows)
{
    for (const CMibNode& column : columns)
        m_columns.push_back(CSnmp::StringToOid(column.m_oid).value_or(AsnObjectIdentifier()));
}

SnmpVarBindList TableWalk::BuildTableRowBindings() const
{
    SnmpVarBindList bindings;
    for (AsnObjectIdentifier name : m_columns) {
        name.insert(name.end(), m_instance.begin(), m_instance.end());
        bindings.push_back({std::move(name)});
    }
    return bindings;
}

std::optional<TableRow> TableWalk::TakeRow(const SnmpVarBindList& bindings)
{
    std::vector<std::optional<AsnObjectIdentifier>> instances;
    std::optional<AsnObjectIdentifier> least;
    for (size_t column = 0; column < m_columns.size(); ++column) {
        const auto& instance = instances.emplace_back(InstanceInColumn(column, bindings));
        if (!instance && m_end == End::WithFirstColumn && m_columns[column] != SysUpTimeInstance)
            return {};
        // A column with a hole answers with a later row. Following it would skip this row of the others.
        if (instance && (!least || *instance < *least))
            least = instance;
    }
    if (!least)
        return {};
    if (m_rowCount == m_maxRows) {
        m_cutShort = true;
        return {};
    }

    ++m_rowCount;
    m_instance = *least;
    TableRow row{m_instance, {}};
    for (size_t column = 0; column < m_columns.size(); ++column)
        row.cells.push_back(instances[column] == least ? std::optional(bindings[column].value) : std::nullopt);
    return row;
}

std::optional<AsnObjectIdentifier> TableWalk::InstanceInColumn(size_t column, const SnmpVarBindList& bindings) const
{
    if (column >= bindings.size())
        return {};
    const SnmpVarBind& binding = bindings[column];
    if (binding.value.IsException() || !OidStartsWith(binding.name, m_columns[column]))
        return {};

    AsnObjectIdentifier instance(binding.name.begin() + std::ssize(m_columns[column]), binding.name.end());
    if (instance <= m_instance)
        return {};
    return instance;
}
