#include "ui/dialogs/YesToAllDlg.h"

#include "ui_YesToAllDlg.h"

#include <QPushButton>

namespace {

/// The width at which the question wraps; the dialog grows to the height of its lines.
constexpr int TextWidthInCharacters = 64;

} // namespace

CYesToAllDlg::CYesToAllDlg(QWidget* parent, const QString& title, const QString& text) : QDialog(parent)
{
    Ui::YesToAllDlg ui;
    ui.setupUi(this);
    setWindowTitle(title);
    ui.text->setText(QString(text).remove('\r'));
    ui.text->setMinimumWidth(ui.text->fontMetrics().averageCharWidth() * TextWidthInCharacters);

    const auto addButton = [&](const QString& caption, QDialogButtonBox::ButtonRole role, Answer answer) {
        connect(ui.buttons->addButton(caption, role), &QPushButton::clicked, this, [this, answer] {
            m_answer = answer;
            accept();
        });
    };
    addButton("&Yes", QDialogButtonBox::YesRole, Answer::Yes);
    addButton("Yes To &All", QDialogButtonBox::YesRole, Answer::YesToAll);
    addButton("&No", QDialogButtonBox::NoRole, Answer::No);
    addButton("Cancel", QDialogButtonBox::RejectRole, Answer::Cancel);
}

CYesToAllDlg::Answer CYesToAllDlg::Ask(QWidget* parent, const QString& title, const QString& text)
{
    CYesToAllDlg dialog(parent, title, text);
    dialog.exec();
    return dialog.m_answer;
}
