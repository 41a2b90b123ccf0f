#include "mibcompiler/wizard/CompileRun.h"

#include "core/dialogs/YesToAllDlg.h"

#include <platform/system/Files.h>
#include <platform/system/Prompts.h>

#include <QCoreApplication>
#include <QFile>

#include <future>

CompileRun::CompileRun(QWidget& window, const QStringList& sources, const QString& target)
    : m_window(window), m_target(target), m_thread(&CompileRun::Run, this, CompilerSettings::Load(), sources)
{}

CompileRun::~CompileRun()
{
    m_cancel = true;
    Wait();
}

CompileRun::Status CompileRun::FileStatus() const
{
    const std::scoped_lock lock(m_mutex);
    return m_file;
}

CompileRun::Status CompileRun::DetailStatus() const
{
    const std::scoped_lock lock(m_mutex);
    if (m_savedPercent)
        return {QString("%1%").arg(*m_savedPercent), *m_savedPercent};
    if (m_total == 0)
        return {};
    return {QString("%1 of %2").arg(m_done).arg(m_total), static_cast<int>(qint64{m_done} * 100 / (m_total + 1) % 100)};
}

const CompileRun::Result& CompileRun::Wait()
{
    while (!m_ended)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents | QEventLoop::ExcludeUserInputEvents);
    if (m_thread.joinable())
        m_thread.join();
    return m_result;
}

void CompileRun::Cancel()
{
    m_cancel = true;
    if (CMibCompiler::WasSaved(Wait().outcome))
        QFile::remove(Files::Resolve(m_target));
}

void CompileRun::Run(const CompilerSettings& settings, const QStringList& sources)
{
    {
        // Freeing all the modules takes a while, and once the end is announced the interface waits for this thread.
        CMibCompiler compiler(settings, *this, m_cancel);
        m_result.outcome = compiler.CompileToFile(sources, m_target);
        m_result.importsMissing = !compiler.MissingImports().isEmpty();
        m_result.log = compiler.GetLogLines();
    }
    m_ended = true;
    QCoreApplication::postEvent(&m_window, new CompileStepEvent);
}

void CompileRun::OnStep(CompileStep step)
{
    OnFileProgress({}, 0);
    OnDetailProgress(0, 0);
    QCoreApplication::postEvent(&m_window, new CompileStepEvent(step));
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

bool CompileRun::AskToStopForImports(const QString& question)
{
    return Prompts::Message(&m_window, QMessageBox::Warning, question, QMessageBox::Yes | QMessageBox::No) ==
           QMessageBox::Yes;
}

CompileObserver::Existing CompileRun::AskAboutExistingModule(const QString& question)
{
    using Answer = CYesToAllDlg::Answer;
    const auto ask = std::make_shared<std::packaged_task<Answer()>>([this, question] {
        return m_cancel ? Answer::Yes : CYesToAllDlg::Ask(&m_window, "Replace Precompiled MIB Module", question);
    });
    std::future<Answer> answer = ask->get_future();
    QMetaObject::invokeMethod(
        &m_window, [ask] { (*ask)(); }, Qt::QueuedConnection);

    switch (answer.get()) {
    case Answer::Yes:
        return Existing::Keep;
    case Answer::YesToAll:
        return Existing::KeepAll;
    default:
        return Existing::Recompile;
    }
}
