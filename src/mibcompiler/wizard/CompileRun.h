#pragma once

#include "mibcompiler/MibCompiler.h"

#include <platform/system/BackgroundJob.h>

#include <functional>
#include <mutex>
#include <optional>
#include <vector>

class QWidget;

/// A compilation on a background job. It hands its steps and its end to a window and asks its questions in front of
/// it. Its progress changes too often to be handed over; the window fetches it.
class CompileRun : private CompileObserver {
public:
    struct Status {
        QString text;
        int percent = 0;
    };

    struct Result {
        CMibCompiler::Outcome outcome = CMibCompiler::Outcome::NotSaved;
        bool importsMissing = false; ///< Modules that the sources import were neither compiled nor selected.
        QStringList log;
    };

    /// Both are called on the window's thread; `ended` once the result is there for Wait().
    struct Calls {
        std::function<void(CompileStep)> stepBegun;
        std::function<void()> ended;
    };

    CompileRun(QWidget& window, const QStringList& sources, const QString& target, Calls calls);
    ~CompileRun() override;

    bool HasEnded() const { return m_result.has_value(); }

    Status FileStatus() const;
    Status DetailStatus() const;

    /// Waits for the end. Events are delivered meanwhile, since the thread may be about to ask a question.
    const Result& Wait();

    /// Stops the run and waits for it; no compiled MIB is left, and the window is not called back.
    void Cancel();

private:
    const Result& StopAndWait();
    Result Run(const CompilerSettings& settings, const QStringList& sources, const std::stop_token& stop);
    void ShowSteps(const std::vector<CompileStep>& steps) const;

    void OnStep(CompileStep step) override;
    void OnFileProgress(const QString& text, int percent) override;
    void OnDetailProgress(int done, int total) override;
    void OnSaveProgress(int percent) override;
    template <typename Answer>
    Answer AskInFront(Answer ifCancelled, const std::function<Answer(QWidget&)>& question);
    bool AskToStopForImports(const MissingImportsQuestion& missing) override;
    Existing AskAboutExistingModule(const QString& question) override;

    QWidget& m_window;
    const QString m_target;
    const Calls m_calls;
    std::atomic<bool> m_cancel = false; ///< Set by the job's stop request; the compiler and the questions read it.
    std::optional<Result> m_result;     ///< Handed back by the job.
    bool m_stopped = false;             ///< Once stopped, the window is called back no more.

    mutable std::mutex m_mutex; ///< Guards the progress.
    Status m_file;
    int m_done = 0;
    int m_total = 0;
    std::optional<int> m_savedPercent;

    JobProgress<std::vector<CompileStep>> m_steps; ///< The steps begun since the window last looked, in order.
    BackgroundJob<Result> m_job;                   ///< Last, so that it ends before what the worker uses goes.
};
