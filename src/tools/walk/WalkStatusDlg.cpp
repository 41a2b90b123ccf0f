#include "tools/walk/WalkStatusDlg.h"

#include "tools/walk/WalkFiles.h"
#include "ui_WalkStatusDlg.h"

#include <platform/widgets/ReportFeatures.h>

namespace {

/// Copied on the interface thread at once: a few milliseconds.
constexpr int RowsCopiedAtOnce = 10'000;

std::unique_ptr<Ui::WalkStatusDlg> SetUpForm(QWidget& widget)
{
    auto form = std::make_unique<Ui::WalkStatusDlg>();
    form->setupUi(&widget);
    return form;
}

} // namespace

CWalkStatusDlg::CWalkStatusDlg(QWidget* parent)
    : QWidget(parent), m_ui(SetUpForm(*this)), m_results(*this, *m_ui),
      m_run(*this, *m_ui, m_results, std::bind_front(&CWalkStatusDlg::SetStatus, this)),
      m_treeJobs(*this, *m_ui->tree, std::bind_front(&CWalkStatusDlg::SetStatus, this)),
      m_listJob(*this, m_results.Model(), std::bind_front(&CWalkStatusDlg::SetStatus, this))
{
    m_ui->hint->setForegroundRole(QPalette::Link);
    connect(&m_results, &WalkResults::Changed, this, &CWalkStatusDlg::StateChanged);
    m_results.ShowSelectedValue();
    setFocusProxy(m_ui->list);
}

CWalkStatusDlg::~CWalkStatusDlg() = default;

void CWalkStatusDlg::SetStatus(const QString& text, StatusImage image)
{
    m_statusText = text;
    m_image = image;
    m_ui->deviceBox->setEnabled(!IsWalking());
    m_ui->oidBox->setEnabled(!IsWalking());
    m_results.ShowSelectedValue();
}

void CWalkStatusDlg::StartWalk()
{
    m_run.StartWalk();
}

void CWalkStatusDlg::StopWalk()
{
    m_run.StopWalk();
}

void CWalkStatusDlg::EditWalkSettings()
{
    m_run.EditWalkSettings();
}

void CWalkStatusDlg::SetListMode(bool listMode)
{
    m_results.SetListMode(listMode);
    setFocusProxy(m_ui->results->currentWidget());
    if (!listMode && HasResults() && !m_results.HasTree())
        m_treeJobs.StartBuilding(m_run.Target(), m_results.Rows());
    m_results.ShowSelectedValue();
}

void CWalkStatusDlg::ClearWalkResults()
{
    m_results.Clear();
    SetStatus("Cleared", StatusImage::None);
}

void CWalkStatusDlg::SetWalkValue()
{
    m_results.SetWalkValue(m_run.Target());
}

void CWalkStatusDlg::IdentifyNodes()
{
    m_treeJobs.IdentifyNodes();
}

void CWalkStatusDlg::SaveWalkResults()
{
    WalkFiles files(*this, *m_ui->list, *m_ui->tree);
    if (!IsListMode())
        return files.SaveTreeAsCompiledMib();
    const QString path = files.AskListPath();
    if (!path.isEmpty())
        m_listJob.StartSaving(path, WalkFiles::ListHeader(m_run.Target(), RowCount()));
}

void CWalkStatusDlg::CopyListRows(const QModelIndexList& rows)
{
    const qsizetype count = rows.isEmpty() ? RowCount() : rows.size();
    // While a walk adds rows, or another job reads them, only the interface thread may.
    if (!IsIdle() || count <= RowsCopiedAtOnce)
        return CopyRowsToClipboard(*m_ui->list, rows);
    std::vector<size_t> numbers;
    numbers.reserve(size_t(rows.size()));
    for (const QModelIndex& row : rows)
        numbers.push_back(size_t(row.row()));
    m_listJob.StartCopying(std::move(numbers));
}

void CWalkStatusDlg::CancelListJob()
{
    m_listJob.Cancel();
}

void CWalkStatusDlg::PrintWalkResults()
{
    WalkFiles(*this, *m_ui->list, *m_ui->tree).Print(m_run.Target(), IsListMode());
}
