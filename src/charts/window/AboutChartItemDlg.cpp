/*
 * Fills the dialog once from a chart item, with the expression or the MIB object as its source.
 */
#include "charts/window/AboutChartItemDlg.h"

#include "ui_AboutChartItemDlg.h"

#include <platform/mibmodel/MibNode.h>
#include <zusnmp/ChItPr.h>

CAboutChartItemDlg::CAboutChartItemDlg(const CChItPr& item, const CMibNode* object, QWidget* parent) : QDialog(parent)
{
    Ui::AboutChartItemDlg ui;
    ui.setupUi(this);
    ui.label->setText(item.m_strLabel);
    if (item.IsExpression()) {
        ui.sourceLabel->setText("Evaluated expression:");
        ui.source->setText(item.m_strSource);
        ui.description->setPlainText(item.m_strDescription);
    } else if (object) {
        ui.source->setText(object->m_oid);
        ui.description->setPlainText(object->m_description.ToString());
    }
}
