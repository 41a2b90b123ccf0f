/*
 * Fills the page from a trap once, in the constructor, and keeps no reference to the trap
 * afterwards.
 */
#include "mib/dialogs/TrapObjectPage.h"

#include "ui_TrapObjectPage.h"

#include <platform/mibmodel/TrapNode.h>

CTrapObjectPage::CTrapObjectPage(const CTrapNode& trap)
{
    Ui::TrapObjectPage ui;
    ui.setupUi(this);

    // Variables appear by label only, so two labelled a and b read "a, b".
    QStringList variables;
    for (const CMibEnum& variable : trap.m_variables)
        variables << variable.m_label;
    ui.name->setText(trap.m_name);
    ui.type->setText(QString::number(trap.m_specific));
    ui.enterprise->setText(trap.m_enterpriseOid + " (" + trap.m_enterpriseName + ')');
    ui.variables->setText(variables.join(", "));
    ui.reference->setText(trap.m_reference);
    ui.description->setPlainText(trap.m_description.ToString());
}
