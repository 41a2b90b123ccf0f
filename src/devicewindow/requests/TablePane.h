#pragma once

#include "devicewindow/requests/RowsPane.h"

class CMibNodeArray;
class LTreeNode;
struct TableRow;

/// Shows a table request: a column for each object. A row of holes marks the table's end.
class TablePane : public RowsPane {
public:
    TablePane(CListRequestView& view, const LTreeNode& request);

    RequestKind Kind() const override { return RequestKind::Table; }

private:
    const CMibNodeArray& Columns() const;
    int EstimateColumnWidth(int column) const;
    QString CellText(const TableRow& row, int column) const;
    void ShowTableResult(const TableRow& row);

    void ShowEnd();
    void ShowCutShort(const QString& bound);
    void OnMyColumnClick(int column);
    bool AllowSnmpSet(const QTreeWidgetItem& item) const override;
    void CreateSETControls(CEditFormView& form, const QTreeWidgetItem& item) const override;
};
