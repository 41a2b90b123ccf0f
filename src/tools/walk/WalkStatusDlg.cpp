#include "tools/walk/WalkStatusDlg.h"

#include "tools/walk/WalkFiles.h"
#include "ui_WalkStatusDlg.h"

namespace {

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
      m_treeJobs(*this, *m_ui->tree, std::bind_front(&CWalkStatusDlg::SetStatus, this))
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
    WalkFiles(*this, *m_ui->list, *m_ui->tree).Save(m_run.Target(), RowCount(), IsListMode());
}

void CWalkStatusDlg::PrintWalkResults()
{
    WalkFiles(*this, *m_ui->list, *m_ui->tree).Print(m_run.Target(), IsListMode());
}
