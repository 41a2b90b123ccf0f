/*
 * Shows the properties of a MIB object and lets the user set its row ID and whether its value is
 * absolute. The OID and name shown follow the row ID as it is typed, while the object itself
 * changes only when validatePage() succeeds.
 */
#include "charts/pages/ChItem6Page.h"

#include "ui_ChItem6Page.h"

#include <platform/mibmodel/MibNode.h>
#include <platform/system/Prompts.h>
#include <zusnmp/NodeDialogs.h>

CChItem6Page::CChItem6Page(CMibNode& object) : m_ui(std::make_unique<Ui::ChItem6Page>()), m_object(object)
{
    m_ui->setupUi(this);
    m_ui->type->setText(MibTypeToString(object.m_type));
    m_ui->access->setText(MibAccessToExtString(object.m_access));
    m_ui->description->setPlainText(object.m_description.ToString());
    for (const CMibEnum& value : object.m_enums)
        m_ui->values->appendPlainText(QString::number(value.m_value) + " - " + value.m_label);
    // Appending leaves the view at the end of a long list, so it is moved back to the first value.
    m_ui->values->moveCursor(QTextCursor::Start);
    m_ui->values->setEnabled(!object.m_enums.empty());

    m_ui->absoluteValue->setChecked(object.m_absolute);
    m_ui->rowId->setText(object.m_instance);
    m_ui->requestFields->setRowVisible(m_ui->rowId, object.m_tableColumn);
    ShowIdentity();
    connect(m_ui->rowId, &QLineEdit::textChanged, this, &CChItem6Page::ShowIdentity);
}

CChItem6Page::~CChItem6Page() = default;

void CChItem6Page::ShowIdentity()
{
    const QString rowId = m_ui->rowId->text();
    // Only a table column with a row ID gets the suffix. For ifInOctets and row 3 the fields read
    // "1.3.6.1.2.1.2.2.1.10.[3]" and "ifInOctets[3]"; with no row ID they show the plain OID and
    // label.
    const bool hasRow = m_object.m_tableColumn && !rowId.isEmpty();
    m_ui->oid->setText(hasRow ? m_object.m_oid + ".[" + rowId + ']' : m_object.m_oid);
    m_ui->name->setText(hasRow ? m_object.m_label + '[' + rowId + ']' : m_object.m_label);
}

bool CChItem6Page::validatePage()
{
    if (m_object.m_tableColumn && !IsValidTableRowId(m_ui->rowId->text())) {
        m_ui->rowId->setFocus();
        Prompts::Warning(this, "Assign the table row ID!\n(a number or IP address)");
        return false;
    }
    // For an object outside a table the row field is hidden and unchecked, and this writes back
    // the instance the constructor put there.
    m_object.m_instance = m_ui->rowId->text();
    m_object.m_absolute = m_ui->absoluteValue->isChecked();
    return true;
}
