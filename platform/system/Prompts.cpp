/*
 * Puts questions, file choices and other dialogs to the user through one prompter, which is the
 * desktop one unless SetPrompter has installed another. Message also serves worker threads: it
 * queues the question to the interface thread and blocks until the answer is there. The other
 * calls reach the prompter on the thread they are made from. A static object registers itself as
 * the notice taker, so that errors and warnings raised through it end up in Message too.
 */
#include <platform/system/Prompts.h>

#include "system/DesktopPrompter.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QShortcut>
#include <QThread>
#include <QWizard>

#include <future>

using PathKind = Prompter::PathKind;

namespace {

// Borrowed, and null for the desktop prompter; it must stay alive for as long as it is set.
Prompter* g_replacement = nullptr;

Prompter& Current()
{
    // Constructed on the first call, even when a replacement is set by then.
    static DesktopPrompter desktop;
    return g_replacement ? *g_replacement : desktop;
}

QMessageBox::Icon IconOf(Prompts::Notice notice)
{
    switch (notice) {
    case Prompts::Notice::Information:
        return QMessageBox::Information;
    case Prompts::Notice::Warning:
        return QMessageBox::Warning;
    // Leaves the switch for the return at the end, which also serves any value outside the
    // enumeration.
    case Prompts::Notice::Error:
        break;
    }
    return QMessageBox::Critical;
}

/// Answers the notices of the layers without widgets as it answers the others.
class PromptedNotices : public Prompts::NoticeTaker {
public:
    // The taker pointer starts as a constant null, so no later static initializer can overwrite
    // what is registered here.
    PromptedNotices() { Prompts::SetNoticeTaker(this); }
    ~PromptedNotices() override { Prompts::SetNoticeTaker(nullptr); }

    void Tell(QWidget* parent, Prompts::Notice notice, const QString& text, const QString& title) override
    {
        // The chosen button is ignored, but a worker thread still waits here until the notice has
        // been answered.
        Prompts::Message(parent, IconOf(notice), text, QMessageBox::Ok, title);
    }
    void Beep() override { Current().Beep(); }
    bool Launch(const QString& program, const QStringList& arguments) override
    {
        return Current().Launch(program, arguments);
    }
};

/// Set up as the library is loaded, before any code of the program runs, and there until it is unloaded.
const PromptedNotices g_notices;

} // namespace

void Prompts::SetPrompter(Prompter* prompter)
{
    g_replacement = prompter;
}

QMessageBox::StandardButton Prompts::Message(QWidget* parent, QMessageBox::Icon icon, const QString& text,
                                             QMessageBox::StandardButtons buttons, const QString& title)
{
    // The interface thread must ask directly: if it queued the question to itself and then waited,
    // the question could never run.
    if (QThread::currentThread() == qApp->thread())
        return Current().Message(parent, icon, text, buttons, title);

    // A worker waits on the future rather than on Qt's blocking call, whose hand-over ThreadSanitizer cannot see;
    // the question owns copies of what it shows, so that the interface thread reads nothing on the worker's stack.
    const auto ask = std::make_shared<std::packaged_task<QMessageBox::StandardButton()>>(
        [parent, icon, text, buttons, title] { return Current().Message(parent, icon, text, buttons, title); });
    std::future answer = ask->get_future();
    QMetaObject::invokeMethod(
        qApp, [ask] { (*ask)(); }, Qt::QueuedConnection);
    // Blocks until the event loop of the interface thread has run the task, so a worker must not
    // hold a lock which that thread needs to get there. An exception from the prompter is rethrown
    // here, in the worker.
    return answer.get();
}

bool Prompts::Confirm(QWidget* parent, const QString& text, const QString& title)
{
    return Message(parent, QMessageBox::Question, text, QMessageBox::Yes | QMessageBox::No, title) == QMessageBox::Yes;
}

QMessageBox::StandardButton Prompts::YesNoCancel(QWidget* parent, const QString& text, const QString& title)
{
    return Message(parent, QMessageBox::Question, text, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
                   title);
}

QString Prompts::OpenFile(QWidget* parent, const QString& title, const QString& start, const QString& filter)
{
    // An empty list, as when nothing was chosen, becomes an empty string.
    return Current().ChoosePaths(parent, PathKind::OpenFile, title, start, filter).value(0);
}

QStringList Prompts::OpenFiles(QWidget* parent, const QString& title, const QString& start, const QString& filter)
{
    return Current().ChoosePaths(parent, PathKind::OpenFiles, title, start, filter);
}

QString Prompts::SaveFile(QWidget* parent, const QString& title, const QString& start, const QString& filter)
{
    return Current().ChoosePaths(parent, PathKind::SaveFile, title, start, filter).value(0);
}

std::optional<QColor> Prompts::ChooseColor(QWidget* parent, const QColor& current)
{
    return Current().ChooseColor(parent, current);
}

std::optional<QFont> Prompts::ChooseFont(QWidget* parent, const QFont& current)
{
    return Current().ChooseFont(parent, current);
}

bool Prompts::SetUpPrinter(QWidget* parent, QPrinter& printer)
{
    return Current().SetUpPrinter(parent, printer);
}

void Prompts::Help(int topic)
{
    Current().Help(topic);
}

void Prompts::SetHelpTopic(QWidget* widget, int topic)
{
    SetHelpTopic(widget, [topic] { return topic; });
}

void Prompts::SetHelpTopic(QWidget* widget, const std::function<int()>& topic)
{
    // The topic is asked for each time help is opened, so it may change while the widget lives.
    // Whatever the function refers to must live as long as the widget.
    const auto open = [topic] { Help(topic()); };
    new QShortcut(QKeySequence::HelpContents, widget, widget, open, Qt::WidgetWithChildrenShortcut);
    if (auto* wizard = qobject_cast<QWizard*>(widget))
        QObject::connect(wizard, &QWizard::helpRequested, wizard, open);
    // Finds only the button boxes that exist now, so this has to be called after the widget has
    // been filled.
    for (QDialogButtonBox* buttons : widget->findChildren<QDialogButtonBox*>())
        QObject::connect(buttons, &QDialogButtonBox::helpRequested, widget, open);
}

bool Prompts::OpenWithDesktop(const QString& path)
{
    return Current().OpenWithDesktop(path);
}
