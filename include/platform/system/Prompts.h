#pragma once

#include <platform/system/Notices.h>

#include <QColor>
#include <QFont>
#include <QMessageBox>

#include <functional>
#include <optional>

class QPrinter;

/// All that the program asks of the user or the desktop outside its own windows. Tests put another in its place.
class Prompter {
public:
    enum class PathKind { OpenFile, OpenFiles, SaveFile };

    virtual ~Prompter() = default;

    virtual QMessageBox::StandardButton Message(QWidget* parent, QMessageBox::Icon icon, const QString& text,
                                                QMessageBox::StandardButtons buttons, const QString& title) = 0;
    virtual QStringList ChoosePaths(QWidget* parent, PathKind kind, const QString& title, const QString& start,
                                    const QString& filter) = 0;
    virtual std::optional<QColor> ChooseColor(QWidget* parent, const QColor& current) = 0;
    virtual std::optional<QFont> ChooseFont(QWidget* parent, const QFont& current) = 0;
    virtual bool SetUpPrinter(QWidget* parent, QPrinter& printer) = 0;
    virtual void Beep() = 0;
    virtual void Help(int topic) = 0;
    virtual bool Launch(const QString& program, const QStringList& arguments) = 0;
    virtual bool OpenWithDesktop(const QString& path) = 0;
};

/// Message texts are plain text. Message(), Confirm(), YesNoCancel() and the messages of Notices.h may be called from a
/// worker, which then waits for the interface thread; the others belong to the interface thread. No parent means the
/// active window.
namespace Prompts {

/// Null returns to the real dialogs. The prompter stays the caller's.
void SetPrompter(Prompter* prompter);

QMessageBox::StandardButton Message(QWidget* parent, QMessageBox::Icon icon, const QString& text,
                                    QMessageBox::StandardButtons buttons, const QString& title = {});

/// Yes or No.
bool Confirm(QWidget* parent, const QString& text, const QString& title = {});
QMessageBox::StandardButton YesNoCancel(QWidget* parent, const QString& text, const QString& title = {});

/// These give an empty result when the user cancels. SaveFile() asks before it names an existing file.
QString OpenFile(QWidget* parent, const QString& title, const QString& start, const QString& filter);
QStringList OpenFiles(QWidget* parent, const QString& title, const QString& start, const QString& filter);
QString SaveFile(QWidget* parent, const QString& title, const QString& start, const QString& filter);
std::optional<QColor> ChooseColor(QWidget* parent, const QColor& current);
std::optional<QFont> ChooseFont(QWidget* parent, const QFont& current);
bool SetUpPrinter(QWidget* parent, QPrinter& printer);

/// Opens the user guide at a topic.
void Help(int topic);

/// Makes F1 within `widget`, and the Help button of its button box or wizard, open a topic.
void SetHelpTopic(QWidget* widget, int topic);

/// The same for a topic that depends on what the widget shows at the time.
void SetHelpTopic(QWidget* widget, const std::function<int()>& topic);

bool OpenWithDesktop(const QString& path);

} // namespace Prompts
