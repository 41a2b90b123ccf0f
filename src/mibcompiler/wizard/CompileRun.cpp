/*
 * Runs the compiler on a worker and passes its steps, questions and result to the window's thread.
 * The worker calls the observer methods: steps go through m_steps, progress is stored under
 * m_mutex for the window to fetch, and a question blocks the worker until it is answered. Wait()
 * therefore keeps delivering events and belongs on the window's thread. Stopping sets m_stopped,
 * which silences the callbacks, and through the stop token m_cancel, which the compiler is given.
 */
#include "mibcompiler/wizard/CompileRun.h"

#include "mibcompiler/wizard/MissingImportsDlg.h"
#include "ui/dialogs/YesToAllDlg.h"

#include <platform/system/Files.h>

#include <QCoreApplication>
#include <QFile>

#include <future>

CompileRun::CompileRun(QWidget& window, const QStringList& sources, const QString& target, Calls calls)
    : m_window(window), m_target(target), m_calls(std::move(calls)),
      m_steps(window, [this](const std::vector<CompileStep>& steps) { ShowSteps(steps); }), m_job(window)
{
    // The settings are loaded here, before the worker starts, and the job keeps its own copies of
    // them and of the sources.
    m_job.Start([this, settings = CompilerSettings::Load(),
                 sources](const std::stop_token& stop) { return Run(settings, sources, stop); },
                [this](Result result) {
                    // Steps still unread come before the end.
                    ShowSteps(m_steps.Take());
                    // Stored before `ended` is called, since the receiver fetches it with Wait().
                    m_result = std::move(result);
                    if (!m_stopped)
                        m_calls.ended();
                });
}

CompileRun::~CompileRun()
{
    StopAndWait();
}

CompileRun::Status CompileRun::FileStatus() const
{
    const std::scoped_lock lock(m_mutex);
    return m_file;
}

CompileRun::Status CompileRun::DetailStatus() const
{
    const std::scoped_lock lock(m_mutex);
    // Once saving has reported a percentage, it takes precedence over the counts for the rest of
    // the run.
    if (m_savedPercent)
        return {QString("%1%").arg(*m_savedPercent), *m_savedPercent};
    if (m_total == 0)
        return {};
    // The added 1 keeps the bar below 100 at the end: 4 of 4 gives 400 / 5 = 80. A count beyond
    // the total wraps, as 5 of 4 gives 100 % 100 = 0. The 64-bit product cannot overflow.
    return {QString("%1 of %2").arg(m_done).arg(m_total), static_cast<int>(qint64{m_done} * 100 / (m_total + 1) % 100)};
}

const CompileRun::Result& CompileRun::Wait()
{
    // The job hands its result back through the event loop, and the worker may be waiting for an answer.
    while (!m_result)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents | QEventLoop::ExcludeUserInputEvents);
    return *m_result;
}

void CompileRun::Cancel()
{
    // The compiler may have saved the file before it noticed the stop, so the outcome decides
    // whether there is one to remove.
    if (CMibCompiler::WasSaved(StopAndWait().outcome))
        QFile::remove(Files::Resolve(m_target));
}

const CompileRun::Result& CompileRun::StopAndWait()
{
    // Set before waiting, since Wait() delivers events that would otherwise still call the window
    // back.
    m_stopped = true;
    m_job.RequestStop();
    return Wait();
}

CompileRun::Result CompileRun::Run(const CompilerSettings& settings, const QStringList& sources,
                                   const std::stop_token& stop)
{
    const std::stop_callback cancel(stop, [this] { m_cancel = true; });
    CMibCompiler compiler(settings, *this, m_cancel);
    Result result;
    result.outcome = compiler.CompileToFile(sources, m_target);
    result.importsMissing = !compiler.MissingImports().isEmpty();
    result.log = compiler.GetLogLines();
    return result;
}

void CompileRun::ShowSteps(const std::vector<CompileStep>& steps) const
{
    if (m_stopped)
        return;
    for (const CompileStep step : steps)
        m_calls.stepBegun(step);
}

void CompileRun::OnStep(CompileStep step)
{
    // Cleared before the step is announced, so that it does not begin with the figures of the one
    // before.
    OnFileProgress({}, 0);
    OnDetailProgress(0, 0);
    m_steps.Update([step](std::vector<CompileStep>& begun) { begun.push_back(step); });
}

void CompileRun::OnFileProgress(const QString& text, int percent)
{
    const std::scoped_lock lock(m_mutex);
    m_file = {text, percent};
}

void CompileRun::OnDetailProgress(int done, int total)
{
    const std::scoped_lock lock(m_mutex);
    m_done = done;
    m_total = total;
}

void CompileRun::OnSaveProgress(int percent)
{
    const std::scoped_lock lock(m_mutex);
    m_savedPercent = percent;
}

/// Asks in front of the window, on its thread, unless the run is being cancelled: then the answer is `ifCancelled`.
template <typename Answer>
Answer CompileRun::AskInFront(Answer ifCancelled, const std::function<Answer(QWidget&)>& question)
{
    // m_cancel is read when the question's turn comes, so one that was queued before a stop opens
    // no dialog. A packaged_task cannot be copied, so the posted lambda shares it.
    const auto ask = std::make_shared<std::packaged_task<Answer()>>(
        [this, ifCancelled, question] { return m_cancel ? ifCancelled : question(m_window); });
    std::future<Answer> answer = ask->get_future();
    QMetaObject::invokeMethod(
        &m_window, [ask] { (*ask)(); }, Qt::QueuedConnection);
    return answer.get();
}

bool CompileRun::AskToStopForImports(const MissingImportsQuestion& missing)
{
    // For a cancelled run the answer is true, which stops the compile as well.
    return AskInFront<bool>(true, [missing](QWidget& window) { return CMissingImportsDlg::Ask(&window, missing); });
}

CompileObserver::Existing CompileRun::AskAboutExistingModule(const QString& question)
{
    using Answer = CYesToAllDlg::Answer;
    const Answer answer = AskInFront<Answer>(Answer::Yes, [question](QWidget& window) {
        return CYesToAllDlg::Ask(&window, "Replace Precompiled MIB Module", question);
    });
    switch (answer) {
    case Answer::Yes:
        return Existing::Keep;
    case Answer::YesToAll:
        return Existing::KeepAll;
    default:
        return Existing::Recompile;
    }
}
