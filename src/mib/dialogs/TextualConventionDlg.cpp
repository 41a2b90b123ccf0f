#include "mib/dialogs/TextualConventionDlg.h"

#include "model/mibtypes/MibTypeTable.h"
#include "ui_TextualConventionDlg.h"

#include <platform/mibmodel/TextualConvention.h>

CTextualConventionDlg::CTextualConventionDlg(QWidget* parent, const CTextualConvention& convention) : QDialog(parent)
{
    Ui::TextualConventionDlg ui;
    ui.setupUi(this);

    const QString basicType = MibTypeToString(MibTypeOfToken(convention.m_typeToken));
    ui.name->setText(convention.m_name);
    if (convention.m_syntax.compare(basicType, Qt::CaseInsensitive) != 0)
        ui.type->setText(convention.m_syntax);
    ui.basicType->setText(basicType);
    ui.constraints->setPlainText(convention.m_constraints);
    ui.description->setPlainText(convention.m_description.ToString());
}
