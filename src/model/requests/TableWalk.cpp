#include "model/requests/TableWalk.h"

#include <platform/mibmodel/MibNode.h>
#include <platform/snmp/Snmp.h>

namespace {

/// It may be read beside a table's columns, but has no rows that could run out.
const AsnObjectIdentifier SysUpTimeInstance{1, 3, 6, 1, 2, 1, 1, 3, 0};

/// The characters of its text, about: a character a byte for octets, which most show as text, and a few for each
/// number of an OID. Numbers are short enough for the part of the cell.
qint64 TextLength(const AsnAny& value)
{
    if (value.IsNumber())
        return 0;
    constexpr qint64 CharactersPerStep = 4;
    if (value.Type() == AsnType::ObjectIdentifier)
        return CharactersPerStep * qint64(value.Oid().size());
    return value.Bytes().size();
}

} // namespace

qint64 RowCost::Of(const TableRow& taken) const
{
    qint64 bytes = row;
    for (const std::optional<AsnAny>& value : taken.cells)
        bytes += cell + (value ? 2 * TextLength(*value) : 0);
    return bytes;
}

TableWalk::TableWalk(const CMibNodeArray& columns, End end, RowCost cost, int maxRows, qint64 maxBytes)
    : m_end(end), m_cost(cost), m_maxRows(maxRows), m_maxBytes(maxBytes)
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
    if (m_rowCount == m_maxRows || m_bytes >= m_maxBytes) {
        m_cutShort = m_rowCount == m_maxRows ? WalkBound::Rows : WalkBound::Memory;
        return {};
    }

    ++m_rowCount;
    m_instance = *least;
    TableRow row{m_instance, {}};
    for (size_t column = 0; column < m_columns.size(); ++column)
        row.cells.push_back(instances[column] == least ? std::optional(bindings[column].value) : std::nullopt);
    m_bytes += m_cost.Of(row);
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
