#pragma once

#include <QStringList>

class QWidget;

/// The prompts that need no widget to be asked: they tell the user something, beep or start a program, and pass the
/// widget they are asked from through. The layers without windows use these; Prompts.h has them with the others.
/// Texts are plain text. Error(), Warning() and Information() may be called from a worker, which then waits for the
/// interface thread; the others belong to the interface thread. No parent means the active window.
namespace Prompts {

enum class Notice { Information, Warning, Error };

/// Who answers them: the widget library, through the prompter of Prompts.h, from the moment that it is loaded.
class NoticeTaker {
public:
    virtual ~NoticeTaker() = default;

    virtual void Tell(QWidget* parent, Notice notice, const QString& text, const QString& title) = 0;
    virtual void Beep() = 0;
    virtual bool Launch(const QString& program, const QStringList& arguments) = 0;
};

/// The taker stays the caller's. Without one, a notice goes to the log, and a program is not started.
void SetNoticeTaker(NoticeTaker* taker);

void Error(QWidget* parent, const QString& text, const QString& title = {});
void Warning(QWidget* parent, const QString& text, const QString& title = {});
void Information(QWidget* parent, const QString& text, const QString& title = {});

void Beep();

/// Starts a program, without a shell, and does not wait for it.
bool Launch(const QString& program, const QStringList& arguments);

/// The same for a command line, which is split into arguments at blanks outside double quotes.
bool LaunchCommandLine(const QString& commandLine);

} // namespace Prompts
