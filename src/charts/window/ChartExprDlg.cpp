/*
 * Fills the form with the path and formula it is given, and does nothing more.
 */
#include "charts/window/ChartExprDlg.h"

#include "ui_ChartExprDlg.h"

CChartExprDlg::CChartExprDlg(const QString& path, const QString& expression, QWidget* parent) : QDialog(parent)
{
    Ui::ChartExprDlg ui;
    ui.setupUi(this);
    ui.path->setText(path);
    ui.expression->setPlainText(expression);
}
