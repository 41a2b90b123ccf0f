/*
 * Asks for a chart name and lets the dialog close only with one that CheckChartName accepts. The
 * check is a free function, so it can also be used without the dialog.
 */
#include "charts/pages/SaveChartAsDlg.h"

#include "core/NameRules.h"
#include "ui_SaveChartAsDlg.h"

#include <platform/system/Prompts.h>

CSaveChartAsDlg::CSaveChartAsDlg(const QString& currentName, QStringList existingNames, QWidget* parent)
    : QDialog(parent), m_ExistingNames(std::move(existingNames))
{
    // Only a set of pointers: the widgets belong to the dialog and outlive this local.
    Ui::SaveChartAsDlg ui;
    ui.setupUi(this);
    ui.currentName->setText(currentName);
    m_newName = ui.newName;
    m_newName->setFocus();
}

QString CSaveChartAsDlg::NewName() const
{
    return m_newName->text().trimmed();
}

// After a refusal the dialog stays open with the text as typed.
void CSaveChartAsDlg::accept()
{
    if (CheckChartName(this, NewName(), m_ExistingNames))
        QDialog::accept();
}

bool CheckChartName(QWidget* parent, const QString& name, const QStringList& existingNames)
{
    if (name.isEmpty() || name.size() > MaxNameLength || HasForbiddenNameCharacter(name)) {
        Prompts::Error(parent, "The name can not contain the following characters:\n : ; , \\ | / ? ! * \" ' % & \n"
                               "and must be less than 31 characters long.");
        return false;
    }
    // Names that differ only in case count as the same: "CPU" is refused when "cpu" exists.
    if (existingNames.contains(name, Qt::CaseInsensitive)) {
        Prompts::Error(parent, "The chart with such name already exists.\nPlease select a different name.");
        return false;
    }
    return true;
}
