/*
 * Drives a compile run on a wizard page and turns its outcome into what the wizard's buttons
 * offer. StartRun() creates the CompileRun, whose callbacks show the steps and finally call
 * FinishRun(), while a timer fetches the progress in between. m_outcome and m_backForImports carry
 * the result to isComplete(), nextId() and ShowRunning(), so they must be set before these are
 * called. ShowProgress() dereferences m_run, so the timer must be stopped before m_run becomes
 * null.
 */
#include "mibcompiler/wizard/CompileMibsPage.h"

#include "core/Paths.h"
#include "mibcompiler/wizard/CompileWizard.h"
#include "ui_CompileMibsPage.h"

#include <platform/registry/RegistryKey.h>
#include <platform/system/Prompts.h>
#include <platform/widgets/Icons.h>

#include <QStandardPaths>
#include <QStyle>
#include <QTextBlock>

using Outcome = CMibCompiler::Outcome;

namespace {

constexpr std::chrono::milliseconds ProgressInterval(100);
const QString DefaultEditor = "RIDIved.exe";

QString ClosingLine(Outcome outcome)
{
    switch (outcome) {
    case Outcome::Clean:
        return "Compilation finished successfully.";
    case Outcome::Remarks:
        return "Finished! There may have been MIB compilation problems. Please examine carefully the compilation log "
               "above.";
    case Outcome::Cancelled:
        return "Compilation canceled.";
    default:
        return "Compilation failed.";
    }
}

bool Succeeded(Outcome outcome)
{
    return outcome == Outcome::Clean || outcome == Outcome::Remarks;
}

/// The file that a line of the log is about; empty when none was named before it.
QString SourceOf(QTextBlock line)
{
    // The line "Compiling a.mib ...." loses 5 characters at its end and 10 at its start, which
    // leaves "a.mib".
    const QString prefix = "Compiling ";
    const QString suffix = " ....";
    for (; line.isValid(); line = line.previous()) {
        if (const QString text = line.text(); text.startsWith(prefix) && text.endsWith(suffix))
            return text.chopped(suffix.size()).mid(prefix.size());
    }
    return {};
}

} // namespace

CCompileMibsPage::CCompileMibsPage(const CompileOrder& order)
    : m_ui(std::make_unique<Ui::CompileMibsPage>()), m_order(order)
{
    m_ui->setupUi(this);
    const QPixmap tick = LoadIcon("ok").pixmap(style()->pixelMetric(QStyle::PM_SmallIconSize));
    // The tick takes the label column of each row, where ShowStep() finds it through the step's
    // text.
    for (int row = 0; row < m_ui->steps->rowCount(); ++row) {
        auto* mark = new QLabel(this);
        mark->setPixmap(tick);
        m_ui->steps->setWidget(row, QFormLayout::LabelRole, mark);
    }
    connect(m_ui->editSource, &QPushButton::clicked, this, &CCompileMibsPage::OnEditSource);
    connect(&m_progressTimer, &QTimer::timeout, this, &CCompileMibsPage::ShowProgress);
}

CCompileMibsPage::~CCompileMibsPage()
{
    // Dropping the run waits for its end and delivers events meanwhile; a tick arriving then would
    // find m_run already null.
    m_progressTimer.stop();
    m_run.reset();
}

void CCompileMibsPage::StartRun()
{
    for (int index = 0; index < m_ui->steps->count(); ++index)
        m_ui->steps->itemAt(index)->widget()->hide();
    m_ui->log->clear();
    m_outcome.reset();
    m_backForImports = false;
    m_run = std::make_unique<CompileRun>(
        *this, m_order.sources, TargetPath(),
        CompileRun::Calls{[this](CompileStep step) { ShowStep(LabelOf(step)); }, [this] { FinishRun(); }});
    m_progressTimer.start(ProgressInterval);
    // Shown at once, or the figures of an earlier run would stay until the first tick after 100
    // ms.
    ShowProgress();
    ShowRunning(true);
}

void CCompileMibsPage::CancelRun()
{
    if (!m_run || m_run->HasEnded())
        return;
    m_progressTimer.stop();
    Prompts::Beep();
    // The page is being left, so what the run hands back is not shown.
    std::exchange(m_run, nullptr)->Cancel();
}

bool CCompileMibsPage::isComplete() const
{
    // A failure with imports missing leaves the page incomplete, so that the way on is Back, to
    // add the modules, and not Finish.
    return m_outcome && !m_backForImports;
}

/// A run that failed ends the wizard.
int CCompileMibsPage::nextId() const
{
    return isComplete() && !Succeeded(*m_outcome) ? -1 : QWizardPage::nextId();
}

QString CCompileMibsPage::TargetPath() const
{
    return CombinePath(GetCompiledDir(), m_order.name + ".mic");
}

QLabel* CCompileMibsPage::LabelOf(CompileStep step) const
{
    switch (step) {
    case CompileStep::Initializing:
        return m_ui->initializing;
    case CompileStep::Precompiling:
        return m_ui->precompiling;
    case CompileStep::Compiling:
        return m_ui->compiling;
    case CompileStep::Sorting:
        return m_ui->sorting;
    case CompileStep::Saving:
        break;
    }
    return m_ui->saving;
}

void CCompileMibsPage::ShowStep(QLabel* text)
{
    m_ui->steps->labelForField(text)->show();
    text->show();
}

void CCompileMibsPage::ShowProgress()
{
    const CompileRun::Status file = m_run->FileStatus();
    const CompileRun::Status detail = m_run->DetailStatus();
    m_ui->fileProgress->SetStatus(file.text, file.percent);
    m_ui->detailProgress->SetStatus(detail.text, detail.percent);
}

void CCompileMibsPage::ShowRunning(bool running)
{
    m_ui->progress->setVisible(running);
    m_ui->log->setVisible(!running);
    m_ui->editSource->setEnabled(!running);
    emit completeChanged();
    // Must follow completeChanged, on which the wizard sets its buttons itself and would overrule
    // this.
    wizard()->button(QWizard::BackButton)->setEnabled(m_backForImports);
}

void CCompileMibsPage::FinishRun()
{
    m_progressTimer.stop();
    // Returns at once, as the result is stored before `ended` is called. The reference points into
    // m_run, which therefore has to stay alive until this method returns.
    const CompileRun::Result& result = m_run->Wait();
    m_outcome = result.outcome;
    m_backForImports = result.importsMissing && !Succeeded(result.outcome);
    Prompts::Beep();
    if (CMibCompiler::WasSaved(result.outcome))
        m_order.showCompiledMib(TargetPath());
    if (Succeeded(result.outcome))
        ShowStep(m_ui->finished);

    m_ui->log->setPlainText((result.log + QStringList(ClosingLine(result.outcome))).join('\n'));
    // For a failure that going back cannot mend, nextId() is -1 and the page offers Finish instead
    // of Next. This relies on m_outcome and m_backForImports, set above.
    setFinalPage(nextId() < 0);
    ShowRunning(false);
    // The log needs its final size to know where its end is.
    layout()->activate();
    m_ui->log->moveCursor(QTextCursor::End);
}

void CCompileMibsPage::OnEditSource()
{
    // Without a selection this is the line of the cursor, which FinishRun() puts at the end of the
    // log; the search then finds the source compiled last.
    const QString path = SourceOf(m_ui->log->document()->findBlock(m_ui->log->textCursor().selectionStart()));
    if (path.isEmpty())
        return;

    const QString editor = RegistryKey::Tarvenor("MIB").GetString("EditMibsWith", DefaultEditor);
    // Only the default editor gives way to the desktop's choice when it is not found. A configured
    // one is launched regardless, so that its failure is reported.
    const bool useDesktop = editor == DefaultEditor && QStandardPaths::findExecutable(editor).isEmpty();
    if (!(useDesktop ? Prompts::OpenWithDesktop(path) : Prompts::Launch(editor, {path})))
        Prompts::Error(this, QString("Could not edit %1 with %2").arg(path, editor));
}
