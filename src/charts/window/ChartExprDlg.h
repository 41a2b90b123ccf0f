#pragma once

#include <QDialog>

/// "Referenced Expression": the path and formula of an expression that a chart uses.
class CChartExprDlg : public QDialog {
public:
    CChartExprDlg(const QString& path, const QString& expression, QWidget* parent = nullptr);
};
