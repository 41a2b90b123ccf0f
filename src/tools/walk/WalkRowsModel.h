#pragma once

#include "tools/walk/MibWalk.h"

#include <QAbstractTableModel>

/// The rows of a walk, whose texts are made as they are shown: a walk may have millions of them.
class WalkRowsModel : public QAbstractTableModel {
public:
    enum Column { OidColumn, TypeColumn, ValueColumn, ColumnCount };

    using QAbstractTableModel::QAbstractTableModel;

    /// The view asks for each row's index and flags whenever rows come, so these are cheap.
    QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    /// As the list shows it. From any thread, while the rows do not change.
    static QString CellText(const WalkRows& rows, size_t row, Column column);

    const WalkRows& Rows() const { return m_rows; }
    WalkRow Row(int row) const { return m_rows.Texts(size_t(row)); }

    /// -1 when no row has that OID.
    int FindRow(const QString& oid) const;

    void Append(const WalkRows& rows);
    void SetValue(int row, const AsnAny& value);
    void Clear();

private:
    WalkRows m_rows;
};
