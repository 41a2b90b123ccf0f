/*
 * Declares the Prompter that asks through real dialogs and hands programs and files to the
 * desktop; the questions block the caller until they are answered.
 */
#pragma once

#include <platform/system/Prompts.h>

/// The prompts as a user gets them.
class DesktopPrompter : public Prompter {
public:
    QMessageBox::StandardButton Message(QWidget* parent, QMessageBox::Icon icon, const QString& text,
                                        QMessageBox::StandardButtons buttons, const QString& title) override;
    QStringList ChoosePaths(QWidget* parent, PathKind kind, const QString& title, const QString& start,
                            const QString& filter) override;
    // Empty when the user cancels, so that confirming the current color differs from choosing
    // none. ChooseFont() does the same.
    std::optional<QColor> ChooseColor(QWidget* parent, const QColor& current) override;
    std::optional<QFont> ChooseFont(QWidget* parent, const QFont& current) override;
    bool SetUpPrinter(QWidget* parent, QPrinter& printer) override;
    void Beep() override;
    void Help(int topic) override;
    bool Launch(const QString& program, const QStringList& arguments) override;
    bool OpenWithDesktop(const QString& path) override;
};
