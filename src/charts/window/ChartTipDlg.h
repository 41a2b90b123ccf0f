#pragma once

#include <QDialog>

class SnmpChart;

/// The values of a chart's first checked items in one row.
class CChartTipDlg : public QDialog {
public:
    CChartTipDlg(const SnmpChart& chart, int row, QWidget* parent = nullptr);
};
