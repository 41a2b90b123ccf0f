/*
 * Collects the fields of a MIB object and hands them out as a CMibNode. The constraints narrow the
 * choices while the dialog is built, and accept() closes it only after CheckInput() has passed the
 * fields, so Node() is meant to be read after that. The enumerated values live in m_values; the
 * list widget only mirrors them, is rebuilt by ShowValues() after a change, and is matched to them
 * by row index.
 */
#include "editor/dialogs/EditMibNodeDlg.h"

#include "editor/dialogs/EditEnumDlg.h"
#include "mib/dialogs/NodeRules.h"
#include "ui/Refusals.h"
#include "ui_EditMibNodeDlg.h"
#include <zusnmp/HelpTopics.h>

#include <platform/registry/RegistryKey.h>
#include <platform/system/Prompts.h>

#include <array>

namespace {

constexpr std::array NumericTypes{MibType::Integer, MibType::Counter, MibType::Counter64, MibType::Gauge,
                                  MibType::TimeTicks};
constexpr std::array OtherTypes{MibType::OctetString, MibType::IpAddress, MibType::Opaque};
constexpr std::array Accesses{MibAccess::ReadOnly, MibAccess::ReadWrite, MibAccess::NotAccessible, MibAccess::WriteOnly,
                              MibAccess::ReadCreate};
constexpr std::array DefaultColumnWidths{50, 120};

RegistryKey ColumnWidthsKey()
{
    return RegistryKey::Tarvenor("MIB").SubKey("NewMibObjectColumns");
}

} // namespace

CEditMibNodeDlg::CEditMibNodeDlg(QWidget* parent, Constraints constraints)
    : QDialog(parent), m_ui(std::make_unique<Ui::EditMibNodeDlg>()), m_constraints(std::move(constraints))
{
    m_ui->setupUi(this);
    Prompts::SetHelpTopic(this, NewMibObjectHelpTopic);
    FillChoices();
    m_ui->tableColumn->setChecked(m_constraints.tableColumn);
    m_ui->tableColumn->setEnabled(!m_constraints.tableColumn);
    // done() stores the widths under the column's index, "0", "1" and so on; 50 and 120 are the
    // fallbacks.
    for (int column = 0; const int width : DefaultColumnWidths) {
        m_ui->values->setColumnWidth(column, ColumnWidthsKey().GetInt(QString::number(column), width));
        ++column;
    }

    connect(m_ui->type, &QComboBox::currentIndexChanged, this, &CEditMibNodeDlg::UpdateEnabling);
    connect(m_ui->values, &QTreeWidget::itemSelectionChanged, this, &CEditMibNodeDlg::UpdateEnabling);
    connect(m_ui->addValue, &QPushButton::clicked, this, [this] { EditValue(nullptr); });
    connect(m_ui->editValue, &QPushButton::clicked, this, [this] { EditValue(SelectedValue()); });
    connect(m_ui->deleteValue, &QPushButton::clicked, this, &CEditMibNodeDlg::DeleteValue);
    UpdateEnabling();
}

CEditMibNodeDlg::~CEditMibNodeDlg()
{
    // The list outlives the members that its signals would reach.
    m_ui->values->disconnect(this);
}

void CEditMibNodeDlg::FillChoices()
{
    // Generic because the two arrays differ in length and so in type.
    const auto addTypes = [this](const auto& types) {
        for (const MibType type : types)
            m_ui->type->addItem(MibTypeToString(type), static_cast<int>(type));
    };
    addTypes(NumericTypes);
    if (!m_constraints.numeric)
        addTypes(OtherTypes);
    for (const MibAccess access : Accesses)
        m_ui->access->addItem(MibAccessToExtString(access), static_cast<int>(access));

    // The boxes are sorted by their text, so a row says nothing about the enum value and the code
    // reads the item data instead. Index -1 comes after the sorting and leaves both boxes without
    // a choice, which CheckInput() then demands.
    for (QComboBox* box : {m_ui->type, m_ui->access}) {
        box->model()->sort(0);
        box->setCurrentIndex(-1);
    }
}

CMibNode CEditMibNodeDlg::Node() const
{
    const QString oid = m_ui->oid->text().trimmed();
    // The part after the last dot is passed as a number: "1.3.6.1.4" gives 4. Text that is no
    // number gives 0, as does a box without a choice, so the result means something only once
    // CheckInput() has passed.
    CMibNode node(m_ui->name->text().trimmed(), oid.section('.', -1).toUInt(),
                  static_cast<MibType>(m_ui->type->currentData().toInt()),
                  static_cast<MibAccess>(m_ui->access->currentData().toInt()));
    node.m_oid = oid;
    node.m_description = m_ui->description->toPlainText().trimmed();
    node.m_tableColumn = m_ui->tableColumn->isChecked();
    // Values entered for an Integer stay in m_values when another type is chosen, but they leave
    // the dialog only with an Integer.
    if (IsInteger())
        node.m_enums = m_values;
    return node;
}

bool CEditMibNodeDlg::IsInteger() const
{
    return m_ui->type->currentData() == static_cast<int>(MibType::Integer);
}

// Rows and m_values share their order, so the row index finds the entry. The pointer leads into
// m_values and must not be kept across a change of the list.
const CMibEnum* CEditMibNodeDlg::SelectedValue() const
{
    const auto rows = m_ui->values->selectedItems();
    return rows.isEmpty() ? nullptr : &m_values[m_ui->values->indexOfTopLevelItem(rows.front())];
}

void CEditMibNodeDlg::EditValue(const CMibEnum* value)
{
    if (CEditEnumDlg(this, m_values, value).exec() == Accepted)
        ShowValues();
}

void CEditMibNodeDlg::DeleteValue()
{
    // A copy, because std::erase() shifts the elements while it compares, and a reference into the
    // list would change under it. There is a selection here, as the button is disabled without
    // one.
    const CMibEnum value = *SelectedValue();
    const QString question = QString("Do you really wish to delete\nthe enumerated value \"%1 - %2\"?")
                                 .arg(QString::number(value.m_value), value.m_label);
    if (Prompts::Message(this, QMessageBox::Question, question, QMessageBox::Ok | QMessageBox::Cancel) !=
        QMessageBox::Ok)
        return;
    std::erase(m_values, value);
    ShowValues();
}

void CEditMibNodeDlg::ShowValues()
{
    // Clearing also drops the selection, so Edit and Delete are disabled until a row is chosen
    // again.
    m_ui->values->clear();
    for (const CMibEnum& value : m_values)
        new QTreeWidgetItem(m_ui->values, {QString::number(value.m_value), value.m_label});
    UpdateEnabling();
}

void CEditMibNodeDlg::UpdateEnabling()
{
    // The selection can outlast a change of type, so the type is tested too.
    const bool selected = IsInteger() && !m_ui->values->selectedItems().isEmpty();
    m_ui->values->setEnabled(IsInteger());
    m_ui->addValue->setEnabled(IsInteger());
    m_ui->editValue->setEnabled(selected);
    m_ui->deleteValue->setEnabled(selected);
}

bool CEditMibNodeDlg::CheckInput()
{
    const QString oid = m_ui->oid->text().trimmed();
    if (!IsValidOidText(oid))
        return RefuseInput(m_ui->oid, "Please enter a valid OID.");
    // Comes after the syntax check, so ParentOid() gets only text that passed as an OID.
    if (!m_constraints.tableEntryOid.isEmpty() && ParentOid(oid) != m_constraints.tableEntryOid) {
        m_ui->oid->setFocus();
        Prompts::Message(this, QMessageBox::NoIcon, "A table request must contain MIB nodes from the same table.",
                         QMessageBox::Ok);
        return false;
    }
    if (!IsValidNodeName(m_ui->name->text().trimmed())) {
        return RefuseInput(m_ui->name,
                           "A MIB node name can contain only alpha-numerical characters and underscore ('_').");
    }
    if (m_ui->type->currentIndex() < 0)
        return RefuseInput(m_ui->type, "Select object type.");
    if (m_ui->access->currentIndex() < 0)
        return RefuseInput(m_ui->access, "Select object access.");
    return true;
}

void CEditMibNodeDlg::accept()
{
    if (CheckInput())
        QDialog::accept();
}

// OK, Cancel and closing the window all end here, so the column widths are kept in each case.
void CEditMibNodeDlg::done(int result)
{
    for (int column = 0; column < m_ui->values->columnCount(); ++column)
        ColumnWidthsKey().SetInt(QString::number(column), m_ui->values->columnWidth(column));
    QDialog::done(result);
}
