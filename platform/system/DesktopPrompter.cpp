/*
 * Shows the prompts as modal Qt dialogs and passes programs and files on to the desktop. A dialog
 * belongs to the window of the widget that asks, or else to the active window. Since exec() runs
 * an event loop in which that window may be destroyed, dialogs made on the heap are watched with a
 * QPointer.
 */
#include "system/DesktopPrompter.h"

#include <platform/system/HelpWindow.h>

#include <QApplication>
#include <QColorDialog>
#include <QDesktopServices>
#include <QFileDialog>
#include <QFontDialog>
#include <QPointer>
#include <QPrintDialog>
#include <QProcess>
#include <QRegularExpression>
#include <QUrl>

namespace {

/// The main window outlives every prompt; the widget that asks may not, and would take a child dialog with it.
QWidget* Owner(QWidget* parent)
{
    return parent ? parent->window() : QApplication::activeWindow();
}

/// A name without an extension gets that of the first filter, before the user is asked about replacing a file.
QStringList ChooseFileToSave(QWidget* parent, const QString& title, const QString& start, const QString& filter)
{
    const QPointer dialog = new QFileDialog(Owner(parent), title, start, filter);
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    // "Images (*.png *.jpg)" gives "png". A filter with no plain extension, such as "*.*",
    // captures nothing, and no suffix is added.
    dialog->setDefaultSuffix(QRegularExpression(R"(\*\.(\w+))").match(filter).captured(1));
    // The pointer is checked after exec(), as the dialog may have gone with its owner meanwhile.
    const bool chosen = dialog->exec() == QDialog::Accepted && dialog;
    const QStringList paths = chosen ? dialog->selectedFiles() : QStringList();
    delete dialog;
    return paths;
}

} // namespace

QMessageBox::StandardButton DesktopPrompter::Message(QWidget* parent, QMessageBox::Icon icon, const QString& text,
                                                     QMessageBox::StandardButtons buttons, const QString& title)
{
    const QString caption = title.isEmpty() ? QApplication::applicationDisplayName() : title;
    const QPointer box = new QMessageBox(icon, caption, text, buttons, Owner(parent));
    // Keeps Qt from taking text that looks like HTML, such as a file name with angle brackets, for
    // markup.
    box->setTextFormat(Qt::PlainText);
    const int answer = box->exec();
    // A box that went with its owner got no answer and counts as cancelled.
    if (!box)
        return QMessageBox::Cancel;
    delete box;
    return static_cast<QMessageBox::StandardButton>(answer);
}

QStringList DesktopPrompter::ChoosePaths(QWidget* parent, PathKind kind, const QString& title, const QString& start,
                                         const QString& filter)
{
    switch (kind) {
    case PathKind::OpenFile:
        // Cancelling gives a list with one empty path here, but an empty list for the other kinds.
        return {QFileDialog::getOpenFileName(Owner(parent), title, start, filter)};
    case PathKind::OpenFiles:
        return QFileDialog::getOpenFileNames(Owner(parent), title, start, filter);
    case PathKind::SaveFile:
        break;
    }
    return ChooseFileToSave(parent, title, start, filter);
}

std::optional<QColor> DesktopPrompter::ChooseColor(QWidget* parent, const QColor& current)
{
    const QColor color = QColorDialog::getColor(current, Owner(parent));
    // Qt reports a cancelled dialog as an invalid color.
    return color.isValid() ? std::optional(color) : std::nullopt;
}

std::optional<QFont> DesktopPrompter::ChooseFont(QWidget* parent, const QFont& current)
{
    bool chosen = false;
    // A cancelled dialog returns the current font, so only the flag tells whether one was chosen.
    const QFont font = QFontDialog::getFont(&chosen, current, Owner(parent));
    return chosen ? std::optional(font) : std::nullopt;
}

bool DesktopPrompter::SetUpPrinter(QWidget* parent, QPrinter& printer)
{
    return QPrintDialog(&printer, Owner(parent)).exec() == QDialog::Accepted;
}

void DesktopPrompter::Beep()
{
    QApplication::beep();
}

void DesktopPrompter::Help(int topic)
{
    HelpWindow::Open(topic);
}

bool DesktopPrompter::Launch(const QString& program, const QStringList& arguments)
{
    // True means that the program was started; its end is not awaited.
    return QProcess::startDetached(program, arguments);
}

bool DesktopPrompter::OpenWithDesktop(const QString& path)
{
    // fromLocalFile() keeps characters such as '#' as part of the path instead of reading them as
    // URL syntax.
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}
