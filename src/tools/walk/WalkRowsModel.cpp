#include "tools/walk/WalkRowsModel.h"

#include "mibcompiler/preload/ReceivedValues.h"

#include <platform/snmp/Snmp.h>

QModelIndex WalkRowsModel::index(int row, int column, const QModelIndex& parent) const
{
    const bool inside =
        !parent.isValid() && row >= 0 && size_t(row) < m_rows.Size() && column >= 0 && column < ColumnCount;
    return inside ? createIndex(row, column) : QModelIndex();
}

Qt::ItemFlags WalkRowsModel::flags(const QModelIndex& index) const
{
    return index.isValid() ? Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemNeverHasChildren : Qt::NoItemFlags;
}

int WalkRowsModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_rows.Size());
}

int WalkRowsModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant WalkRowsModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || role != Qt::DisplayRole)
        return {};
    return CellText(m_rows, size_t(index.row()), Column(index.column()));
}

QString WalkRowsModel::CellText(const WalkRows& rows, size_t row, Column column)
{
    if (column == TypeColumn)
        return CSnmp::ValueTypeToString(rows.Type(row));
    const SnmpVarBind binding = rows.Binding(row);
    return column == OidColumn ? CSnmp::OidToString(binding.name) : ReceivedValueText(binding);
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
    const std::optional<AsnObjectIdentifier> name = CSnmp::StringToOid(oid);
    const std::optional<size_t> found = name ? m_rows.Find(*name) : std::nullopt;
    return found ? int(*found) : -1;
}

void WalkRowsModel::Append(const WalkRows& rows)
{
    if (rows.Empty())
        return;
    beginInsertRows({}, rowCount(), rowCount() + int(rows.Size()) - 1);
    m_rows.Append(rows);
    endInsertRows();
}

void WalkRowsModel::SetValue(int row, const AsnAny& value)
{
    m_rows.SetValue(size_t(row), value);
    emit dataChanged(index(row, ValueColumn), index(row, ValueColumn));
}

void WalkRowsModel::Clear()
{
    beginResetModel();
    m_rows = {};
    endResetModel();
}
