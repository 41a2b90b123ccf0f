#include "ui/dialogs/SaveMirAsDlg.h"

#include "core/NameRules.h"
#include "core/Paths.h"
#include "ui_SaveMirAsDlg.h"

#include <platform/system/Files.h>
#include <platform/system/Prompts.h>

namespace {

constexpr QLatin1String Extension(".MIR");

/// Why a name cannot be used, or nothing.
QString Refusal(const QString& name)
{
    if (HasForbiddenNameCharacter(name))
        return ForbiddenNameCharactersMessage();
    if (name.isEmpty())
        return "Please type in a new device type.";
    if (CSaveMirAsDlg::DeviceTypeExists(name))
        return "A device typewith the same name already exists.\nPlease choose a different name.";
    return {};
}

} // namespace

CSaveMirAsDlg::CSaveMirAsDlg(const QString& currentName, const QString& proposedName, QWidget* parent) : QDialog(parent)
{
    Ui::SaveMirAsDlg ui;
    ui.setupUi(this);
    ui.currentName->setText(currentName);
    m_newName = ui.newName;
    m_newName->setText(proposedName);
    m_newName->selectAll();
    m_newName->setFocus();
    connect(ui.buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(ui.buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

bool CSaveMirAsDlg::DeviceTypeExists(const QString& name)
{
    return Files::Exists(CombinePath(GetRequestsDir(), name + Extension));
}

QString CSaveMirAsDlg::NewName() const
{
    const QString text = m_newName->text();
    return text.endsWith(Extension, Qt::CaseInsensitive) ? text.chopped(Extension.size()) : text;
}

void CSaveMirAsDlg::accept()
{
    const QString refusal = Refusal(NewName());
    if (refusal.isEmpty())
        QDialog::accept();
    else
        Prompts::Error(this, refusal);
}
