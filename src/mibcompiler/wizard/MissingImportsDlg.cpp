#include "mibcompiler/wizard/MissingImportsDlg.h"

#include "ui_MissingImportsDlg.h"

#include <QGuiApplication>
#include <QPushButton>

#include <algorithm>

namespace {

/// The list grows up to this many names, and scrolls beyond.
constexpr int MaxShownModules = 12;

/// The width at which the texts wrap.
constexpr int TextWidthInCharacters = 64;

} // namespace

CMissingImportsDlg::CMissingImportsDlg(QWidget* parent, const MissingImportsQuestion& missing) : QDialog(parent)
{
    Ui::MissingImportsDlg ui;
    ui.setupUi(this);
    setWindowTitle(QGuiApplication::applicationDisplayName());

    const int iconSize = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
    ui.icon->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxWarning, nullptr, this).pixmap(iconSize));
    ui.heading->setText(MissingImportsQuestion::Heading);
    ui.choices->setText(MissingImportsQuestion::Choices);
    ui.heading->setMinimumWidth(ui.heading->fontMetrics().averageCharWidth() * TextWidthInCharacters);

    ui.modules->addItems(missing.modules);
    const int shown = std::clamp(static_cast<int>(missing.modules.size()), 1, MaxShownModules);
    ui.modules->setFixedHeight(shown * ui.modules->sizeHintForRow(0) + 2 * ui.modules->frameWidth());

    connect(ui.buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(ui.buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // As in a message box, Return answers Yes and Escape No, wherever the list stands.
    QPushButton* yes = ui.buttons->button(QDialogButtonBox::Yes);
    yes->setDefault(true);
    yes->setFocus();
}

bool CMissingImportsDlg::Ask(QWidget* parent, const MissingImportsQuestion& missing)
{
    CMissingImportsDlg dialog(parent, missing);
    return dialog.exec() == Accepted;
}
