#include "mib/dialogs/MibObjectDlg.h"

#include "ui/Refusals.h"
#include "ui_MibObjectDlg.h"

#include <platform/mibmodel/MibNode.h>
#include <platform/registry/Utility.h>
#include <platform/system/Prompts.h>

#include <QPushButton>

namespace {

constexpr auto ObjectDlgPlacement = "MibObjDlgPlacement";

QString TypeText(const CMibNode& node)
{
    const QString type = MibTypeToString(node.m_type);
    return node.m_convention.isEmpty() ? type : QString("%1 (%2)").arg(node.m_convention, type);
}

QString EnumText(const CMibEnumArray& values)
{
    QString text;
    for (const CMibEnum& value : values)
        text += QString::number(value.m_value) + " - " + value.m_label + '\n';
    return text;
}

} // namespace

CMibObjectDlg::CMibObjectDlg(QWidget* parent, CMibNode& node, MibNodeDialogOptions options)
    : QDialog(parent), m_ui(std::make_unique<Ui::MibObjectDlg>()), m_node(node), m_options(std::move(options))
{
    m_ui->setupUi(this);
    ShowDefinition();
    ShowRequestSettings();
    CUtility::RestoreWindowPlacement(*this, ObjectDlgPlacement);
}

CMibObjectDlg::~CMibObjectDlg() = default;

bool CMibObjectDlg::DefineName(QWidget* parent, CMibNode& node)
{
    CMibObjectDlg dialog(parent, node, {.oid = node.m_oid, .readOnly = true});
    dialog.m_definesName = true;
    dialog.setWindowTitle("Define MIB Object Name!");
    dialog.m_ui->buttons->button(QDialogButtonBox::Ok)->setText("OK");
    dialog.m_ui->buttons->button(QDialogButtonBox::Cancel)->show();
    dialog.m_ui->name->setText(node.m_label);
    dialog.m_ui->name->setReadOnly(false);
    dialog.m_ui->name->setFocus();
    return dialog.exec() == Accepted;
}

void CMibObjectDlg::ShowDefinition()
{
    m_ui->oid->setText(m_options.oid);
    m_ui->name->setText(m_node.m_label);
    m_ui->type->setText(TypeText(m_node));
    m_ui->access->setText(MibAccessToExtString(m_node.m_access));
    m_ui->values->setPlainText(EnumText(m_node.m_enums));
    m_ui->values->setEnabled(!m_node.m_enums.empty());
    m_ui->description->setPlainText(m_node.m_description.ToString());

    m_ui->details->setEnabled(m_options.textualConvention != nullptr);
    connect(m_ui->details, &QPushButton::clicked, this,
            [this] { DoPropertiesDialog_TC(this, *m_options.textualConvention); });
}

void CMibObjectDlg::ShowRequestSettings()
{
    const bool withRowId = m_node.m_tableColumn && m_options.rowIdShown;
    if (withRowId) {
        connect(m_ui->rowId, &QLineEdit::textChanged, this, &CMibObjectDlg::ShowRowId);
        m_ui->rowId->setFocus();
    }
    m_ui->rowId->setText(m_node.m_instance);
    m_ui->rowId->setEnabled(!m_options.readOnly);
    m_ui->rowId->setVisible(withRowId);
    m_ui->rowIdLabel->setVisible(withRowId);

    m_ui->absoluteValue->setChecked(m_node.m_absolute);
    m_ui->absoluteValue->setEnabled(!m_options.readOnly);
    m_ui->requestSpecific->setVisible(m_options.absoluteMode);

    if (m_options.readOnly || !(withRowId || m_options.absoluteMode)) {
        m_ui->buttons->button(QDialogButtonBox::Ok)->setText("Close");
        m_ui->buttons->button(QDialogButtonBox::Cancel)->hide();
    }
}

void CMibObjectDlg::ShowRowId(const QString& rowId)
{
    m_ui->oid->setText(rowId.isEmpty() ? m_options.oid : m_options.oid + ".[" + rowId + ']');
    m_ui->name->setText(rowId.isEmpty() ? m_node.m_label : m_node.m_label + '[' + rowId + ']');
}

void CMibObjectDlg::accept()
{
    if (m_definesName)
        AcceptName();
    else if (m_options.readOnly)
        reject();
    else
        AcceptRequestSettings();
}

void CMibObjectDlg::AcceptName()
{
    const QString name = m_ui->name->text().trimmed();
    if (name.isEmpty()) {
        RefuseInput(m_ui->name, "Please define a unique(within the request) MIB object name!");
    } else if (name.front().isDigit()) {
        RefuseInput(m_ui->name, "MIB object name must start with a letter!");
    } else {
        m_node.m_label = name;
        QDialog::accept();
    }
}

void CMibObjectDlg::AcceptRequestSettings()
{
    const QString rowId = m_ui->rowId->text();
    const bool needsRowId = m_node.m_tableColumn && m_options.rowIdRequired;
    if (needsRowId && !IsValidTableRowId(rowId)) {
        m_ui->rowId->setFocus();
        Prompts::Message(this, QMessageBox::NoIcon, "Assign the table row ID!\n(a number or IP address)",
                         QMessageBox::Ok);
        return;
    }
    const bool absolute = m_ui->absoluteValue->isChecked();
    if (!needsRowId && rowId == m_node.m_instance && absolute == m_node.m_absolute) {
        reject();
        return;
    }
    m_node.m_instance = rowId;
    m_node.m_absolute = absolute;
    QDialog::accept();
}

void CMibObjectDlg::done(int result)
{
    CUtility::SaveWindowPlacement(*this, ObjectDlgPlacement);
    QDialog::done(result);
}
