/*
 * Hands notices, beeps and program launches to one registered taker, so that callers need no
 * widgets. Without a taker the texts go to Qt's log at the matching severity, a beep is dropped
 * and a launch returns false.
 */
#include <platform/system/Notices.h>

#include <QProcess>

namespace {

// Borrowed, not owned: a taker has to be unset before it is destroyed.
Prompts::NoticeTaker* g_taker = nullptr;

} // namespace

void Prompts::SetNoticeTaker(NoticeTaker* taker)
{
    g_taker = taker;
}

void Prompts::Error(QWidget* parent, const QString& text, const QString& title)
{
    if (g_taker)
        g_taker->Tell(parent, Notice::Error, text, title);
    else
        qCritical("%s", qUtf8Printable(text));
}

void Prompts::Warning(QWidget* parent, const QString& text, const QString& title)
{
    if (g_taker)
        g_taker->Tell(parent, Notice::Warning, text, title);
    else
        qWarning("%s", qUtf8Printable(text));
}

void Prompts::Information(QWidget* parent, const QString& text, const QString& title)
{
    if (g_taker)
        g_taker->Tell(parent, Notice::Information, text, title);
    else
        qInfo("%s", qUtf8Printable(text));
}

void Prompts::Beep()
{
    if (g_taker)
        g_taker->Beep();
}

bool Prompts::Launch(const QString& program, const QStringList& arguments)
{
    return g_taker && g_taker->Launch(program, arguments);
}

bool Prompts::LaunchCommandLine(const QString& commandLine)
{
    // Double quotes keep words together, so "my tool" -x gives the program my tool and one
    // argument. A blank line gives no words, and so false.
    const QStringList words = QProcess::splitCommand(commandLine);
    return !words.isEmpty() && Launch(words.first(), words.sliced(1));
}
