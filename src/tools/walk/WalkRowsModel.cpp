#include "tools/walk/WalkRowsModel.h"

#include <algorithm>

int WalkRowsModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

int WalkRowsModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant WalkRowsModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || role != Qt::DisplayRole)
        return {};
    const WalkRow& row = Row(index.row());
    switch (index.column()) {
    case OidColumn:
        return row.oid;
    case TypeColumn:
        return CSnmp::ValueTypeToString(row.type);
    default:
        return row.value;
    }
}

QVariant WalkRowsModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    static const QStringList titles{"OID", "Type", "Value"};
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    return titles.value(section);
}

int WalkRowsModel::FindRow(const QString& oid) const
{
    const auto found = std::ranges::find(m_rows, oid, &WalkRow::oid);
    return found == m_rows.end() ? -1 : int(found - m_rows.begin());
}

void WalkRowsModel::Append(std::vector<WalkRow> rows)
{
    if (rows.empty())
        return;
    beginInsertRows({}, rowCount(), rowCount() + int(rows.size()) - 1);
    m_rows.insert(m_rows.end(), std::make_move_iterator(rows.begin()), std::make_move_iterator(rows.end()));
    endInsertRows();
}

void WalkRowsModel::SetValue(int row, const QString& value)
{
    m_rows[size_t(row)].value = value;
    emit dataChanged(index(row, ValueColumn), index(row, ValueColumn));
}

void WalkRowsModel::Clear()
{
    beginResetModel();
    m_rows = {};
    endResetModel();
}
