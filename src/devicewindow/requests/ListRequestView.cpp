#include <zusnmp/ListRequestView.h>

#include "devicewindow/ViewList.h"
#include "devicewindow/requests/ChartPane.h"
#include "devicewindow/requests/ListPane.h"
#include "devicewindow/requests/TablePane.h"
#include "model/requests/ReplyTexts.h"

#include <platform/mibmodel/LTreeNode.h>
#include <platform/widgets/ReportList.h>

CListRequestView::CListRequestView(QWidget* parent) : ZuRFormView(parent), m_list(AddViewList(*this, "requestRows")) {}

CListRequestView::~CListRequestView() = default;

bool CListRequestView::InitiateRequest(const LTreeNode& request, bool start, bool recording)
{
    const auto* chart = request.Data<CChartProperties>();
    if (m_pane) {
        if (chart && GetChartPane())
            GetChartPane()->SetModel(request, *chart);
        return true;
    }

    if (request.m_kind == ItemKind::List) {
        m_pane = std::make_unique<ListPane>(*this, request);
    } else if (request.m_kind == ItemKind::Table) {
        m_pane = std::make_unique<TablePane>(*this, request);
    } else if (chart) {
        m_list->hide();
        m_pane = std::make_unique<ChartPane>(*this, request, *chart, recording);
    } else {
        return false;
    }
    if (start)
        m_pane->Start();
    return true;
}

void CListRequestView::Refresh()
{
    if (m_pane)
        m_pane->Start();
}

ChartPane* CListRequestView::GetChartPane() const
{
    return dynamic_cast<ChartPane*>(m_pane.get());
}

bool CListRequestView::IsRecording() const
{
    return GetChartPane() && GetChartPane()->IsRecording();
}

void CListRequestView::ResetAlarmCounters()
{
    if (ChartPane* chart = GetChartPane())
        chart->ResetAlarmCounters();
}

const CMibNode* CListRequestView::FindNodeByOid(const QString& oid) const
{
    return m_pane ? m_pane->FindNodeByOid(oid) : nullptr;
}

bool CListRequestView::AllowSnmpSet() const
{
    return GetCommandState(ViewCommand::SnmpSet).enabled;
}

RequestKind CListRequestView::GetKind() const
{
    return m_pane ? m_pane->Kind() : RequestKind::List;
}

bool CListRequestView::IsRunning() const
{
    return m_pane && m_pane->IsRunning();
}

void CListRequestView::StopRequest()
{
    if (m_pane)
        m_pane->Stop();
}

void CListRequestView::RestartRequest()
{
    if (m_pane)
        m_pane->Restart();
}

QString CListRequestView::GetCaption() const
{
    return QString("%1/%2 [%3]")
        .arg(GetDocument()->GetAgentPath(), m_pane ? m_pane->Title() : GetRequestPath(), LogTimeText());
}

CommandState CListRequestView::GetRequestCommandState(ViewCommand command) const
{
    return m_pane ? m_pane->GetCommandState(command) : CommandState{};
}

void CListRequestView::RunRequestCommand(ViewCommand command)
{
    if (m_pane)
        m_pane->RunCommand(command);
}

void CListRequestView::FillMenu(QMenu& menu)
{
    if (m_pane)
        m_pane->FillMenu(menu);
}
