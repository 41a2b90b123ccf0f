#pragma once

#include <zusnmp/ChartProperties.h>

#include <QTreeWidget>

/// The items of a chart with their swatches and, on request, their check marks.
class CChartItemColorListCtrl : public QTreeWidget {
public:
    enum Column { CheckColumn, ColorsColumn, LabelColumn, TypeColumn, SourceColumn };

    explicit CChartItemColorListCtrl(QWidget* parent = nullptr);

    /// One row for each item. Emits no itemChanged().
    void ShowItems(const ChartItems& items, int selectedRow);
    void SetCheckMode(bool on) { setColumnHidden(CheckColumn, !on); }

    /// -1 when there is none.
    int SelectedRow() const;

protected:
    void keyPressEvent(QKeyEvent* event) override;
};
