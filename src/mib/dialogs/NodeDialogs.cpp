#include <zusnmp/NodeDialogs.h>

#include "mib/dialogs/ExprDlg.h"
#include "mib/dialogs/MibObjectDlg.h"
#include "mib/dialogs/NodeRules.h"
#include "mib/dialogs/TextualConventionDlg.h"
#include "mib/dialogs/TrapObjectPage.h"
#include "mib/dialogs/TrapTriggerPage.h"
#include "mib/tree/MibTreePaths.h"
#include "ui/Refusals.h"

#include <platform/mibmodel/ExprNode.h>
#include <platform/mibmodel/MibNode.h>
#include <platform/mibmodel/TrapNode.h>
#include <zusnmp/MibTree.h>

bool DoPropertiesDialog_MibNode(QWidget* parent, CMibNode& node, const MibNodeDialogOptions& options)
{
    return CMibObjectDlg(parent, node, options).exec() == QDialog::Accepted;
}

bool DoPropertiesDialog_TrapNode(QWidget* parent, CTrapNode& trap, const TrapNodeDialogOptions& options)
{
    PropertySheet sheet("Trap Properties", parent);
    sheet.AddPage<CTrapObjectPage>(trap);
    const CTrapTriggerPage* triggers =
        options.withTriggers ? sheet.AddPage<CTrapTriggerPage>(trap.m_alarmResponse, !options.editable) : nullptr;
    if (sheet.exec() != QDialog::Accepted || !triggers || !options.editable || !options.tree || !options.item)
        return false;
    if (MibTreePaths::IsLocked(options.item)) {
        ReportLockedRequestFile(parent);
        return false;
    }
    trap.m_alarmResponse = triggers->Response();
    CMibTree::SetModified(options.item);
    return true;
}

void DoPropertiesDialog_TC(QWidget* parent, const CTextualConvention& convention)
{
    CTextualConventionDlg(parent, convention).exec();
}

bool DoPropertiesDialog_ExprNode(CExprNode& expression, const QString& name, CMibTree& tree, QTreeWidgetItem* item)
{
    QStringList objects;
    for (const QTreeWidgetItem* child : tree.Children(item)) {
        if (const auto* node = CMibTree::Data<CMibNode>(child); node && IsNumeric(*node))
            objects << node->GetFullLabel();
    }
    CExprDlg dialog(&tree, name, expression.m_expression, objects);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    if (MibTreePaths::IsLocked(item)) {
        ReportLockedRequestFile(&tree);
        return false;
    }
    expression.m_expression = dialog.Expression();
    expression.m_postfix = dialog.Postfix();
    return true;
}
