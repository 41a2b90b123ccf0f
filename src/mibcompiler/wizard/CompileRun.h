#pragma once

#include "mibcompiler/MibCompiler.h"

#include <platform/system/UserEvent.h>

#include <mutex>
#include <optional>
#include <thread>

class QWidget;

/// A step has begun; no step means that the run has ended.
using CompileStepEvent = UserEvent<100, std::optional<CompileStep>>;

/// A compilation on a thread of its own. It posts its steps to a window and asks its questions in front of it. Its
/// progress changes too often to be posted; the window fetches it.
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

    CompileRun(QWidget& window, const QStringList& sources, const QString& target);
    ~CompileRun() override;

    Status FileStatus() const;
    Status DetailStatus() const;

    /// Waits for the end. Events are delivered meanwhile, since the thread may be about to ask a question.
    const Result& Wait();

    /// Stops the run and waits for it; no compiled MIB is left.
    void Cancel();

private:
    void Run(const CompilerSettings& settings, const QStringList& sources);

    void OnStep(CompileStep step) override;
    void OnFileProgress(const QString& text, int percent) override;
    void OnDetailProgress(int done, int total) override;
    void OnSaveProgress(int percent) override;
    bool AskToStopForImports(const QString& question) override;
    Existing AskAboutExistingModule(const QString& question) override;

    QWidget& m_window;
    const QString m_target;
    std::atomic<bool> m_cancel = false;
    std::atomic<bool> m_ended = false;
    Result m_result; ///< The thread's until it is joined.

    mutable std::mutex m_mutex; ///< Guards the progress.
    Status m_file;
    int m_done = 0;
    int m_total = 0;
    std::optional<int> m_savedPercent;

    std::thread m_thread;
};
