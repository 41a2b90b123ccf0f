#pragma once

#include "tools/walk/MibWalk.h"

#include <QAbstractTableModel>

/// The rows of a walk, as plain data: a walk may have a million of them.
class WalkRowsModel : public QAbstractTableModel {
public:
    enum Column { OidColumn, TypeColumn, ValueColumn, ColumnCount };

    using QAbstractTableModel::QAbstractTableModel;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    const std::vector<WalkRow>& Rows() const { return m_rows; }
    const WalkRow& Row(int row) const { return m_rows[size_t(row)]; }

    /// -1 when no row has that OID.
    int FindRow(const QString& oid) const;

    void Append(std::vector<WalkRow> rows);
    void SetValue(int row, const QString& value);
    void Clear();

private:
    std::vector<WalkRow> m_rows;
};
