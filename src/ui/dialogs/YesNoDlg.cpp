#include "ui/dialogs/YesNoDlg.h"

#include "ui_YesNoDlg.h"

CYesNoDlg::CYesNoDlg(const QString& title, const QString& text, QWidget* parent) : QDialog(parent)
{
    Ui::YesNoDlg ui;
    ui.setupUi(this);
    setWindowTitle(title);
    ui.text->setText(QString(text).remove('\r'));
    m_doNotShowAgain = ui.doNotShowAgain;
    connect(ui.buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(ui.buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

bool CYesNoDlg::DoNotShowAgain() const
{
    return result() == Accepted && m_doNotShowAgain->isChecked();
}
