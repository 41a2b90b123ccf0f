/*
 * Shows one received trap in a dialog, preferring the texts of its compiled definition to those
 * the trap entry carries. The constructor fills the fields and the binding list and then restores
 * the stored layout, which done() saves again. After a request to configure the MIBs, the same
 * entry is looked up and displayed anew.
 */
#include <zusnmp/TrapEntryDlg.h>

#include "tools/profiles/ListColumnWidths.h"
#include "tools/traps/TrapBindingRows.h"
#include "ui_TrapEntryDlg.h"

#include <platform/app/ZuCWinApp.h>
#include <platform/registry/Utility.h>
#include <platform/system/Prompts.h>
#include <zusnmp/HelpTopics.h>
#include <zusnmp/Preload.h>

#include <QCoreApplication>

namespace {

constexpr auto PlacementValue = "TrapEntryDlgPlacement";
constexpr auto ColumnWidthsValue = "TrapEntryDlgColWidths";
constexpr QSize MinimumSize(220, 350);

void ShowText(QLineEdit& field, const QString& text)
{
    field.setText(text);
    // setText() leaves the cursor at the end, which would scroll a long text to its tail.
    field.setCursorPosition(0);
}

} // namespace

CTrapEntryDlg::CTrapEntryDlg(CTrapEntry trap, QWidget* parent)
    : QDialog(parent), m_trap(std::move(trap)), m_ui(std::make_unique<Ui::TrapEntryDlg>())
{
    m_ui->setupUi(this);
    Prompts::SetHelpTopic(this, TrapsHelpTopic);
    // The larger value counts in each dimension: a hint of 400 x 300 gives 400 x 350.
    setMinimumSize(MinimumSize.expandedTo(minimumSizeHint()));
    m_ui->bindings->SetColumns({{"OID", 150}, {"Variable", 175}, {"Value", 375}});
    m_ui->configureMibs->setEnabled(ZuCWinApp::Get().MainWindow() != nullptr);
    m_ui->closeButton->setFocus();
    connect(m_ui->configureMibs, &QPushButton::clicked, this, &CTrapEntryDlg::OnBnClickedConfigureMIBs);
    connect(m_ui->closeButton, &QPushButton::clicked, this, &QDialog::accept);

    // The rows have to exist before the columns can be fitted to them, and the stored widths come
    // last so that they win over the fitted ones.
    DisplayTrapEntry();
    m_ui->bindings->WidenToContents();
    RestoreWindow();
}

CTrapEntryDlg::~CTrapEntryDlg() = default;

// Accepting, rejecting and closing the dialog all end here, so the layout is saved on each of
// these ways out.
void CTrapEntryDlg::done(int result)
{
    SaveWindow();
    QDialog::done(result);
}

void CTrapEntryDlg::DisplayTrapEntry()
{
    const std::unique_ptr<CTrapNode> definition =
        GetPrecompiledTrap(m_trap.m_strPrecompiledKey.isEmpty() ? m_trap.m_strTrapOid : m_trap.m_strPrecompiledKey);
    const QString description = definition ? definition->m_description.ToString() : m_trap.m_strDescription;
    const QString& organisation = m_trap.m_strEnterpriseName;

    ShowText(*m_ui->name, definition ? definition->m_name : m_trap.m_strName);
    ShowText(*m_ui->type, QString::number(definition ? definition->m_specific : m_trap.m_nSpecific));
    ShowText(*m_ui->enterprise, m_trap.m_strEnterprise + (organisation.isEmpty() ? "" : '(' + organisation + ')'));
    ShowText(*m_ui->reference, definition ? definition->m_reference : QString());
    m_ui->description->setPlainText(description.isEmpty() ? "<no description>" : description);

    // This method runs again after the MIBs were configured, and the new rows would otherwise
    // follow the old ones.
    m_ui->bindings->clear();
    for (const QStringList& row : TrapBindingRows(m_trap, definition.get()))
        m_ui->bindings->addTopLevelItem(new QTreeWidgetItem(row));
}

void CTrapEntryDlg::OnBnClickedConfigureMIBs()
{
    ConfigureMibsEvent request;
    // sendEvent() returns only after the main window has handled the request, so the lookup that
    // follows sees its result.
    QCoreApplication::sendEvent(ZuCWinApp::Get().MainWindow(), &request);
    DisplayTrapEntry();
}

void CTrapEntryDlg::SaveWindow() const
{
    CUtility::SaveWindowPlacement(*this, PlacementValue);
    SaveColumnWidthRow(*m_ui->bindings, ColumnWidthsValue, ',');
}

void CTrapEntryDlg::RestoreWindow()
{
    CUtility::RestoreWindowPlacement(*this, PlacementValue);
    LoadColumnWidthRow(*m_ui->bindings, ColumnWidthsValue, ',');

    // The last column stretches over the rest, but never gets narrower than this.
    m_ui->bindings->resizeColumnToContents(m_ui->bindings->columnCount() - 1);
}
