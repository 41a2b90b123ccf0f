/*
 * Shows the pre-loaded and the compiled MIBs as one list with check boxes and, once accepted,
 * stores the checked names and has them loaded.
 */
#include "console/ConfigureMibsDlg.h"

#include "ui_ConfigureMibsDlg.h"

#include <platform/registry/RegistryKey.h>
#include <platform/system/Prompts.h>
#include <zusnmp/HelpTopics.h>
#include <zusnmp/Preload.h>

namespace {

/// A chosen MIB whose file is gone stays in the list, where the user can drop it.
void ListMibs(QListWidget& list)
{
    const QStringList chosen = RegGetPreloadMics();
    QStringList names = chosen;
    for (const QString& name : GetCompiledMibNames()) {
        // Ignoring case keeps a MIB from being listed twice: with "IF-MIB" chosen and "if-mib" and
        // "TCP-MIB" compiled, the list holds a checked "IF-MIB" and an unchecked "TCP-MIB".
        if (!names.contains(name, Qt::CaseInsensitive))
            names << name;
    }
    for (const QString& name : names)
        (new QListWidgetItem(name, &list))->setCheckState(chosen.contains(name) ? Qt::Checked : Qt::Unchecked);
}

QStringList CheckedNames(const QListWidget& list)
{
    QStringList names;
    for (int row = 0; row < list.count(); ++row) {
        if (list.item(row)->checkState() == Qt::Checked)
            names << list.item(row)->text();
    }
    return names;
}

} // namespace

void ConfigureMibs(QWidget* parent)
{
    QDialog dialog(parent);
    Ui::ConfigureMibsDlg ui;
    ui.setupUi(&dialog);
    QObject::connect(ui.buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(ui.buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    ListMibs(*ui.mibs);
    Prompts::SetHelpTopic(&dialog, TrapsHelpTopic);
    // Cancelling leaves both the stored list and the loaded MIBs as they are.
    if (dialog.exec() != QDialog::Accepted)
        return;

    // A failed save is reported but does not end the function; the loading below still runs.
    if (!RegSavePreloadMics(CheckedNames(*ui.mibs)))
        Prompts::Error(parent, Registry::WithWriteError("The list of pre-loaded MIBs could not be saved."));
    DoPreloadMic();
}
