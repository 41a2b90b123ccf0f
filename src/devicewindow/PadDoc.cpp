/*
 * Links a device window with its device: it opens requests as tabs, finds them again, passes
 * changed settings to them and writes to the event log. The request path is the common key:
 * InitiateRequest gives it to the new view, FindTab finds the tab by it, and FindRequest leads
 * from it to the node in the open device's tree. Device and frame may be missing, in which case
 * the lookups give an empty path or null.
 */
#include <zusnmp/PadDoc.h>

#include "core/OpenDevices.h"
#include "core/Paths.h"
#include "devicewindow/RequestSettings.h"
#include "devicewindow/forms/EditFormView.h"
#include "devicewindow/requests/ChartPane.h"
#include "mib/requests/RqLoader.h"
#include "mib/tree/RequestTree.h"
#include "model/mibfiles/RequestFiles.h"
#include "model/requests/ReplyTexts.h"
#include "ui/AgentTreeItems.h"

#include <platform/system/Files.h>
#include <platform/system/Prompts.h>
#include <zusnmp/AgentFrame.h>
#include <zusnmp/AgentNode.h>
#include <zusnmp/EventLogView.h>
#include <zusnmp/ListRequestView.h>
#include <zusnmp/TrendingFolders.h>

#include <QRegularExpression>
#include <QTreeWidgetItem>

CPadDoc::CPadDoc(CAgentNode& agent, QTreeWidget* tree, QTreeWidgetItem* item)
    : m_agent(&agent), m_tree(tree), m_item(item)
{}

AgentId CPadDoc::GetAgentId() const
{
    return m_agent ? m_agent->m_id : NoAgentId;
}

QString CPadDoc::GetAgentPath() const
{
    return m_agent ? m_agent->m_name : QString();
}

QString CPadDoc::GetLogFolder(const QString& subPath) const
{
    // The names come from files, which may come from anywhere.
    QString folder = TrendingFolders::Root();
    // Each part of the path is checked by itself: one that is not a plain name becomes "_", and
    // empty parts drop out. The result is one folder level per remaining part below the root.
    for (const QString& name :
         Files::ToNative(GetAgentPath() + TrendingFolders::Suffix + '/' + subPath).split('/', Qt::SkipEmptyParts))
        folder = CombinePath(folder, Files::IsPlainName(name) ? name : "_");
    return folder;
}

CEventLogView* CPadDoc::GetEventLog() const
{
    return m_frame ? &m_frame->GetEventLog() : nullptr;
}

QString CPadDoc::GetFullRequestPath(const QString& requestPath) const
{
    return m_agent ? GetFullRequestFilePath(m_agent->m_deviceType) + '/' + requestPath : QString();
}

LTreeNode* CPadDoc::FindRequest(const QString& requestPath) const
{
    // Gives null both when the device is not open and when its tree has no such path.
    const CAgentData* open = FindOpenAgent(GetAgentId());
    return open ? FindTreeNodeByPath(open->requestRoot, requestPath) : nullptr;
}

void CPadDoc::PostEvent(EventCode code, const QString& text) const
{
    PostSnmpEvent(SnmpEventSeverity, code, GetAgentId(), text);
}

void CPadDoc::AddLogLine(LogImage image, const QString& text) const
{
    // Without a frame there is no log, and the line is dropped.
    if (CEventLogView* log = GetEventLog())
        log->AddMessage(image, '[' + LogTimeText() + "] " + text);
}

bool CPadDoc::InitiateRequest(const QString& title, LTreeNode& request, bool recording, bool start)
{
    if (!m_frame || !m_agent)
        return false;
    const QString path = GetTreeNodePath(&request);
    // A request has at most one tab here: a second call brings the open one to the front and
    // ignores `recording` and `start`.
    if (ZuRFormView* tab = FindTab(path)) {
        m_frame->SelectTab(tab);
        return true;
    }

    // The view gets its document and path before its request is initiated, so both are there for
    // it to use. If that fails, the unique_ptr deletes the view and no tab appears; otherwise
    // release() hands it to the frame.
    const auto open = [&](auto view, const auto&... arguments) {
        view->SetDocument(this);
        view->SetRequestPath(path);
        if (!view->InitiateRequest(arguments...))
            return false;
        m_frame->AddTab(view.release(), title);
        return true;
    };
    // Forms take no recording flag; every other kind opens in the list view, which does.
    if (request.m_kind == ItemKind::Form)
        return open(std::make_unique<CEditFormView>(), request, start);
    return open(std::make_unique<CListRequestView>(), request, start, recording);
}

bool CPadDoc::InitiateRequest(const QTreeWidgetItem& item, bool recording)
{
    LTreeNode* request = GetRequestOfItem(item);
    // An item without a request gives false.
    return request && InitiateRequest(item.text(0), *request, recording);
}

ZuRFormView* CPadDoc::FindTab(const QString& requestPath) const
{
    return m_frame ? FindRequestTab(*m_frame, requestPath) : nullptr;
}

void CPadDoc::UpdateRequest(LTreeNode& request)
{
    const QString path = GetTreeNodePath(&request);
    // The type of the node's data decides: a form only has its polling settings passed on, while
    // chart properties are also saved. Other data is left alone.
    if (const auto* form = request.Data<CFormNode>()) {
        UpdateOpenForm(path, *form);
    } else if (const auto* chart = request.Data<CChartProperties>()) {
        const QString fullPath = GetFullRequestPath(path);
        const CRqLoader::SaveResult result = CRqLoader::SaveChartProperties(fullPath, *chart);
        // The editor hears of the change only once it is in the file.
        if (result == CRqLoader::SaveResult::Saved)
            PassChartToEditor(fullPath, *chart);
        if (result == CRqLoader::SaveResult::Locked) {
            Prompts::Error(m_frame,
                           QString("The chart settings cannot be saved because the device type \"%1\" is locked.")
                               .arg(m_agent->m_deviceType));
        }
        // Runs whatever the save gave, so an open tab takes on the new settings even when the
        // device type is locked. If no tab is open, the cast gives null and nothing happens.
        if (auto* view = dynamic_cast<CListRequestView*>(FindTab(path)))
            view->InitiateRequest(request);
    }
}

void CPadDoc::UpdateOpenForm(const QString& requestPath, const CFormNode& form) const
{
    if (auto* view = dynamic_cast<CEditFormView*>(FindTab(requestPath)))
        view->SetPollingSettings(form.m_polling);
}

void CPadDoc::UpdateOpenChart(const QString& requestPath, const CChartProperties& chart) const
{
    // Only replaces the model of the pane; unlike UpdateRequest, it neither saves nor initiates
    // the request again.
    if (ChartPane* pane = ChartPane::Of(FindTab(requestPath)))
        pane->SetModel(chart);
}

bool CPadDoc::IsIpDomainName(const QString& text)
{
    static const QRegularExpression dotted(QRegularExpression::anchoredPattern("[0-9]{1,3}(\\.[0-9]{1,3})*"));
    return !dotted.match(text).hasMatch();
}
