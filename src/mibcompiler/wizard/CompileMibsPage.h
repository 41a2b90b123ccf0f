#pragma once

#include "mibcompiler/wizard/CompileRun.h"

#include <QTimer>
#include <QWizardPage>

#include <memory>

class QLabel;
struct CompileOrder;

namespace Ui {
class CompileMibsPage;
}

/// Runs the compiler, and shows its steps, its progress and then its log.
class CCompileMibsPage : public QWizardPage {
public:
    explicit CCompileMibsPage(const CompileOrder& order);
    ~CCompileMibsPage() override;

    void StartRun();

    /// Does nothing once the run has ended.
    void CancelRun();

    bool isComplete() const override;
    int nextId() const override;

private:
    QString TargetPath() const;
    QLabel* LabelOf(CompileStep step) const;
    void ShowStep(QLabel* text);
    void ShowProgress();
    void ShowRunning(bool running);
    void FinishRun();
    void OnEditSource();

    std::unique_ptr<Ui::CompileMibsPage> m_ui;
    const CompileOrder& m_order;
    QTimer m_progressTimer;
    /// The last run; null once cancelled. One that has ended is kept, since it ends inside a call of its own.
    std::unique_ptr<CompileRun> m_run;
    std::optional<CMibCompiler::Outcome> m_outcome;
    bool m_backForImports = false; ///< The run failed, and the modules that it missed may be added.
};
