/*
 * Collects the columns of one table, each full label once, and finds them by label.
 */
#include "devicewindow/requests/SnmpTable.h"

#include <algorithm>

bool CSnmpTable::AddColumn(CMibNode column)
{
    if (FindColumn(column.GetFullLabel()))
        return false;
    m_columns.push_back(std::move(column));
    return true;
}

bool CSnmpTable::AddColumns(CMibNodeList& pending)
{
    const auto isColumn = [prefix = m_entry.m_oid + '.'](const CMibNode& object) {
        return object.IsVarIndex() && object.m_oid.startsWith(prefix);
    };
    const size_t before = m_columns.size();
    for (const CMibNode& object : pending) {
        if (isColumn(object))
            AddColumn(object);
    }
    // Also removes the columns that AddColumn() turned down as duplicates, so the result compares
    // sizes rather than what left the pending list.
    std::erase_if(pending, isColumn);
    return m_columns.size() > before;
}

std::optional<int> CSnmpTable::FindColumn(const QString& label) const
{
    const auto found = std::ranges::find(m_columns, label, &CMibNode::GetFullLabel);
    return found == m_columns.end() ? std::nullopt : std::optional(int(found - m_columns.begin()));
}
