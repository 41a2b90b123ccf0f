#include "tools/discovery/DiscSnmpDevView.h"

#include "ui_DiscSnmpDevView.h"

namespace {

constexpr auto NoCount = "-  -  -";

QString ProgressText(const CDiscSnmpDevDlg::Counts& counts)
{
    if (counts.tested == 0 || counts.total == 0)
        return NoCount;
    return QString::asprintf("%llu ( %llu%% )", counts.tested, counts.tested * 100 / counts.total);
}

} // namespace

CDiscSnmpDevView::CDiscSnmpDevView() : m_ui(std::make_unique<Ui::DiscSnmpDevView>())
{
    m_ui->setupUi(this);
    setFocusProxy(m_ui->dialog);
    connect(m_ui->dialog, &CDiscSnmpDevDlg::StateChanged, this, &CDiscSnmpDevView::UpdateStatus);
    UpdateStatus();
}

CDiscSnmpDevView::~CDiscSnmpDevView() = default;

CDiscSnmpDevDlg& CDiscSnmpDevView::Dialog() const
{
    return *m_ui->dialog;
}

void CDiscSnmpDevView::UpdateStatus()
{
    const CDiscSnmpDevDlg::Counts& counts = Dialog().RunCounts();
    m_ui->status->setText(Dialog().StatusText());
    m_ui->found->setText(counts.found > 0 ? QString::number(counts.found) : NoCount);
    m_ui->tested->setText(ProgressText(counts));
}
