/*
 * Runs the window of an open device: its request tabs, its event log, the look-up of its address,
 * its traps and its closing. The views work on the frame's own document, so they have to be gone
 * before it is. GetViews gives the request tabs without the event log, and stopping, restarting
 * and remembering requests go through it. PrepareClose stores the state and then clears the
 * document's agent, which marks the window as closed for the methods that test it. The functions
 * at the end search the frames that are registered with ZuCWinApp.
 */
#include <zusnmp/AgentFrame.h>

#include "core/AgentStore.h"
#include "devicewindow/DeviceRequests.h"
#include "devicewindow/DeviceTraps.h"
#include "devicewindow/requests/ChartPane.h"
#include "ui/AgentFramePlacement.h"

#include <platform/app/ZuCWinApp.h>
#include <platform/system/Prompts.h>
#include <platform/widgets/Icons.h>
#include <zusnmp/AgentNode.h>
#include <zusnmp/EventLogView.h>
#include <zusnmp/HelpTopics.h>
#include <zusnmp/HostEvents.h>
#include <zusnmp/ListRequestView.h>

#include <QHostInfo>
#include <QLabel>
#include <QNetworkInterface>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>

namespace {

constexpr QSize DefaultSize(860, 480);

QIcon KindIcon(RequestKind kind)
{
    if (kind == RequestKind::Form)
        return LoadIcon("form");
    if (kind == RequestKind::Chart)
        return LoadIcon("chart");
    return LoadIcon(kind == RequestKind::Table ? "table" : "list");
}

// The loopback interface does not count, so a machine on which nothing else is up, or which lists
// no interface, is taken to be off the network.
bool IsNetworkDown()
{
    return std::ranges::none_of(QNetworkInterface::allInterfaces(), [](const QNetworkInterface& candidate) {
        return candidate.flags().testFlag(QNetworkInterface::IsUp) &&
               !candidate.flags().testFlag(QNetworkInterface::IsLoopBack);
    });
}

/// The section of the user guide on what the tab shows, or on devices while there is none.
int HelpTopicOf(const ZuRFormView* view)
{
    // There is no view while the window shows its hint.
    if (!view)
        return DevicesHelpTopic;
    switch (view->GetKind()) {
    case RequestKind::Chart:
        return ChartsHelpTopic;
    case RequestKind::Form:
        return FormsHelpTopic;
    case RequestKind::List:
    case RequestKind::Table:
        break;
    }
    return RequestsHelpTopic;
}

/// Tells the console and the device's event log, and returns what the console was told.
QString ReportUnresolved(const CPadDoc& document, QHostInfo::HostInfoError error)
{
    const QString& name = document.GetAgent()->m_address;
    // HostNotFound is an answer about the name itself, so the interfaces are looked at only for an
    // unknown error.
    if (error == QHostInfo::UnknownError && IsNetworkDown()) {
        const QString text = QString("Network is down. Can't resolve IP address for \"%1\".").arg(name);
        document.PostEvent(EventCode::Error, text);
        // The console hears from many devices and gets the name in its text; the log belongs to
        // this device and leaves it out.
        document.AddLogLine(LogImage::Error, "Network is down. Can't resolve IP address.");
        return text;
    }
    const QString text = QString(error == QHostInfo::HostNotFound ? "IP address for \"%1\" not found."
                                                                  : "Failed to resolve IP address for \"%1\".")
                             .arg(name);
    document.PostEvent(EventCode::Error, text);
    document.AddLogLine(LogImage::Error, "Failed to resolve IP address.");
    return text;
}

} // namespace

CAgentFrame::CAgentFrame(CAgentNode& agent, QTreeWidget* tree, QTreeWidgetItem* item)
    : m_document(agent, tree, item), m_traps(std::make_unique<DeviceTraps>()), m_pages(new QStackedWidget),
      m_tabs(new QTabWidget), m_eventLog(new CEventLogView(CEventLogView::Scope::Device, &m_document))
{
    m_document.m_frame = this;
    setWindowTitle(agent.m_name);
    SetIcon(LoadIcon("device"));
    resize(DefaultSize);

    auto* hint = new QLabel("Open one of this device's requests in the device tree.");
    hint->setAlignment(Qt::AlignCenter);
    hint->setEnabled(false);
    // The hint must stay page 0, as the handler of currentChanged goes back to that index when no
    // tab is left.
    m_pages->addWidget(hint);
    m_pages->addWidget(m_tabs);
    // The event log starts without a tab. Its parent keeps it owned and hidden until ShowEventLog
    // inserts it.
    m_eventLog->setParent(m_pages);
    m_eventLog->hide();
    SetView(m_pages);

    m_tabs->setObjectName("requestTabs");
    m_tabs->setTabPosition(QTabWidget::South);
    m_tabs->setDocumentMode(true);
    m_tabs->setTabsClosable(true);
    m_tabs->tabBar()->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_tabs->tabBar(), &QTabBar::customContextMenuRequested, this, &CAgentFrame::OnTabMenu);
    // AddTab and ShowEventLog put nothing but ZuRFormView objects into m_tabs, which this cast and
    // those in GetViews and GetActiveView rely on.
    connect(m_tabs, &QTabWidget::tabCloseRequested, this,
            [this](int index) { CloseTab(static_cast<ZuRFormView*>(m_tabs->widget(index))); });
    // The index is -1 once the last tab has gone, and the hint returns.
    connect(m_tabs, &QTabWidget::currentChanged, this, [this](int index) {
        m_pages->setCurrentIndex(index < 0 ? 0 : m_pages->indexOf(m_tabs));
        UpdateCommands();
    });

    CreateToolBar();
    CreateDeviceMenu();
    UpdateCommands();
    Prompts::SetHelpTopic(this, [this] { return HelpTopicOf(GetActiveView()); });
}

CAgentFrame::~CAgentFrame()
{
    // Does nothing after OnClose, which has cleared the agent. It matters for a window destroyed
    // without having been closed, whose device is then marked to open again at the start.
    PrepareClose(false);
    // The views must go before their document does.
    m_tabs->disconnect(this);
    // Takes the tabs and the event log with it. The connections were cut first, since removing
    // tabs can emit currentChanged, whose handler uses m_pages.
    delete m_pages;
}

void CAgentFrame::ResolveAddress()
{
    CAgentNode& device = *m_document.GetAgent();
    if (CPadDoc::IsIpDomainName(device.m_address)) {
        // The answer comes later through the event loop, and not at all if the frame has been
        // destroyed by then. The id tells it from the answer to an earlier look-up.
        m_lookupId = QHostInfo::lookupHost(device.m_address, this,
                                           [this](const QHostInfo& answer) { OnSockNameNotify(answer); });
        return;
    }
    m_document.SetAddress(device.m_address);
    // Text that is no valid address gives 0.
    device.m_numericAddress = ParseAgentAddress(device.m_address).value_or(0);
}

void CAgentFrame::OnSockNameNotify(const QHostInfo& answer)
{
    CAgentNode* device = m_document.GetAgent();
    // The window may have been closed, or another look-up begun, while this one was under way.
    if (!device || answer.lookupId() != m_lookupId)
        return;

    const QList<QHostAddress> addresses = answer.addresses();
    // The first IPv4 address is used. A name that has only IPv6 addresses is treated as
    // unresolved, although the look-up itself reports no error.
    const auto address = std::ranges::find(addresses, QAbstractSocket::IPv4Protocol, &QHostAddress::protocol);
    if (address == addresses.end()) {
        // The requests that wait for the address end with the reason, and so do those opened later.
        m_document.SetAddressFailure(ReportUnresolved(m_document, answer.error()));
        // The restart follows SetAddressFailure, so that the requests find the reason when they
        // start again.
        RestartAllRequests();
        return;
    }

    device->m_numericAddress = address->toIPv4Address();
    m_document.SetAddress(address->toString());
    m_document.PostEvent(EventCode::Recovered,
                         QString("Resolved IP address for \"%1\": %2").arg(device->m_address, address->toString()));
    m_document.AddLogLine(LogImage::Resolved, "Resolved IP address: " + address->toString());
    // Both forms of the address are set by now, and the requests that were opened before the
    // answer can use it.
    RestartAllRequests();
}

QList<ZuRFormView*> CAgentFrame::GetViews() const
{
    // The list is a copy, so callers may remove tabs while they walk through it.
    QList<ZuRFormView*> views;
    for (int index = 0; index < m_tabs->count(); ++index)
        views << static_cast<ZuRFormView*>(m_tabs->widget(index));
    // Removes nothing while the event log has no tab.
    views.removeOne(m_eventLog);
    return views;
}

ZuRFormView* CAgentFrame::GetActiveView() const
{
    // Null when there is no tab. It can be the event log, which GetViews leaves out.
    return static_cast<ZuRFormView*>(m_tabs->currentWidget());
}

void CAgentFrame::AddTab(ZuRFormView* view, const QString& title)
{
    connect(view, &ZuRFormView::CommandStatesChanged, this, &CAgentFrame::UpdateCommands);
    connect(view, &ZuRFormView::CloseRequested, this, [this, view] { CloseTab(view); });
    // A single ampersand in a tab's title would mark a shortcut key, so "R&D" is passed as "R&&D"
    // to be shown as it is.
    m_tabs->addTab(view, KindIcon(view->GetKind()), QString(title).replace("&", "&&"));
    SelectTab(view);
}

void CAgentFrame::SelectTab(ZuRFormView* view)
{
    m_tabs->setCurrentWidget(view);
    view->setFocus();
}

void CAgentFrame::ShowEventLog(bool show)
{
    // The index is -1 while the log has no tab; removeTab then does nothing, so hiding it twice
    // does no harm. Removing the tab does not delete the log, which can be inserted again.
    const int index = m_tabs->indexOf(m_eventLog);
    if (!show)
        m_tabs->removeTab(index);
    else if (index < 0)
        m_tabs->insertTab(0, m_eventLog, LoadIcon("event-log"), "Event Log");
    if (show)
        SelectTab(m_eventLog);
    // Closing the tab by its button also ends here, and the command's check mark has to follow.
    m_showEventLog->setChecked(show);
}

void CAgentFrame::CloseTab(ZuRFormView* view)
{
    // The event log is only hidden, as the frame uses it until the end; a request's view is
    // stopped and deleted.
    if (view == m_eventLog)
        return ShowEventLog(false);
    view->StopRequest();
    m_tabs->removeTab(m_tabs->indexOf(view));
    // The call may come from a signal of the view itself, so the view has to live until control is
    // back in the event loop.
    view->deleteLater();
}

void CAgentFrame::RemoveRequestTabs()
{
    StopAllRequests();
    for (ZuRFormView* view : GetViews()) {
        m_tabs->removeTab(m_tabs->indexOf(view));
        // Deleted at once, unlike in CloseTab, because the callers go on to replace the request
        // tree or to let go of the device.
        delete view;
    }
}

void CAgentFrame::RemoveAndDeleteAllTabs()
{
    RemoveRequestTabs();
    ShowEventLog(false);
}

void CAgentFrame::OnTabMenu(const QPoint& position)
{
    const int index = m_tabs->tabBar()->tabAt(position);
    if (index < 0)
        return;
    // The clicked tab becomes the current one first, so that GetActiveView gives its view and not
    // the one shown before.
    m_tabs->setCurrentIndex(index);
    GetActiveView()->ShowRequestViewMenu(m_tabs->tabBar()->mapToGlobal(position));
}

QStringList CAgentFrame::RememberActiveRequests() const
{
    QStringList lines;
    for (const ZuRFormView* view : GetViews()) {
        // Null for a view of another class, which then counts as not recording and is started
        // again only if it is running now.
        const auto* requestView = dynamic_cast<const CListRequestView*>(view);
        const bool recording = requestView && requestView->IsRecording();
        // A list or table is idle nearly all the time, and would come back empty.
        const bool start = view->IsRunning() || (requestView && !requestView->GetChartPane());
        // Each tab gives one entry of three lines. A table that is not recording gives its path,
        // "0" and "1", whether it is running or not.
        lines << QString("%1\n%2\n%3").arg(view->GetRequestPath(), QString::number(recording), QString::number(start));
    }
    return lines;
}

void CAgentFrame::StopAllRequests()
{
    for (ZuRFormView* view : GetViews())
        view->StopRequest();
}

void CAgentFrame::RestartAllRequests()
{
    for (ZuRFormView* view : GetViews())
        view->RestartRequest();
}

// Moves the open window to another device type. The tabs are remembered while they still exist,
// and they are removed before the tree with their requests is reloaded. The traps come last and
// are read for the new type.
bool CAgentFrame::RefreshRequests(const QString& deviceType)
{
    CAgentNode* device = m_document.GetAgent();
    if (!device)
        return false;

    device->m_rememberedTabs = RememberActiveRequests();
    device->m_deviceType = deviceType;
    // PrepareClose sets this again when the window goes.
    device->m_openAtStart = false;
    SaveAgentNode(*device);
    RemoveRequestTabs();
    ReloadAgentRequestTree(m_document);
    LoadTraps();
    return true;
}

void CAgentFrame::LoadTraps()
{
    if (const CAgentNode* device = m_document.GetAgent())
        m_traps->Load(device->m_deviceType);
}

CTrapNode* CAgentFrame::FindTrapByOid(const QString& key) const
{
    return m_traps->Find(key);
}

CTrapNode* CAgentFrame::AddTrapMessage(CTrapEntry& trap, const QString& source)
{
    const CAgentNode* device = m_document.GetAgent();
    if (!device)
        return nullptr;
    // Receive comes first, so the event log takes the trap as Receive leaves it.
    CTrapNode* definition = m_traps->Receive(trap, *device, source);
    m_eventLog->AddTrapMessage(trap, source);
    return definition;
}

void CAgentFrame::ResetAlarmCounters()
{
    m_traps->ResetAlarmCounters();
    for (ZuRFormView* view : GetViews()) {
        // Views of other classes are passed over.
        if (auto* requestView = dynamic_cast<CListRequestView*>(view))
            requestView->ResetAlarmCounters();
    }
}

void CAgentFrame::OnCloseagent()
{
    const QString question = QString("Do you want to close \"%1\"?").arg(windowTitle());
    if (Prompts::Message(this, QMessageBox::Question, question, QMessageBox::Ok | QMessageBox::Cancel) ==
        QMessageBox::Ok)
        close();
}

void CAgentFrame::OnClose()
{
    // A window that the user closes does not come back at the next start.
    PrepareClose(true);
}

// Ends the window's tie to its device, once: a second call finds no agent and returns. The
// placement and the tabs are recorded before the tabs are removed, and the agent is cleared only
// after the last use of the device.
void CAgentFrame::PrepareClose(bool byUser)
{
    CAgentNode* device = m_document.GetAgent();
    if (!device)
        return;

    SaveAgentFramePlacement(*this, device->m_id);
    device->m_rememberedTabs = RememberActiveRequests();
    device->m_openAtStart = !byUser;
    SaveAgentNode(*device);

    // The device may be deleted sooner than this window is, so nothing that refers to it stays.
    RemoveAndDeleteAllTabs();
    // Written after the requests have been stopped, so that lines logged while they stop are
    // included.
    m_eventLog->WriteLogMessages();
    ZuCWinApp::Get().PostToMainWindow([&] { return new AgentFrameClosedEvent(device->m_hostWord); });
    CloseAgentRequests(device->m_id);
    // From here on a late look-up answer, a trap or a refresh finds no device and does nothing.
    m_document.m_agent = nullptr;
    // FindAgentFrame and FindAgentFrames use the agent of each registered frame without testing
    // it, so a frame must leave the list when its agent is cleared.
    ZuCWinApp::Get().RemoveAgentFrame(this);
}

QList<CAgentFrame*> GetAgentFrames()
{
    QList<CAgentFrame*> frames;
    for (CBaseChildFrame* candidate : ZuCWinApp::Get().AgentFrames()) {
        // Registered frames of another class are left out.
        if (auto* frame = dynamic_cast<CAgentFrame*>(candidate))
            frames << frame;
    }
    return frames;
}

CAgentFrame* FindAgentFrame(const CAgentNode& agent, bool activate)
{
    for (CAgentFrame* frame : GetAgentFrames()) {
        const CAgentNode& device = *frame->GetDocument().GetAgent();
        // Both must match, as different devices may share an address. The first match is returned.
        if (device.m_address != agent.m_address || device.m_name != agent.m_name)
            continue;
        if (activate)
            frame->ActivateFrame();
        return frame;
    }
    return nullptr;
}

QList<CAgentFrame*> FindAgentFrames(const QString& address)
{
    QList<CAgentFrame*> frames = GetAgentFrames();
    frames.removeIf([&](const CAgentFrame* frame) {
        const CPadDoc& document = frame->GetDocument();
        // Compares the address as it was entered and as it was resolved, so a host name and its
        // numeric address lead to the same window. Several devices can match.
        return document.GetAgent()->m_address != address && document.GetAddress() != address;
    });
    return frames;
}

ZuRFormView* FindRequestTab(const CAgentFrame& frame, const QString& requestPath)
{
    const QList<ZuRFormView*> views = frame.GetViews();
    // Compares each view's request path; of several tabs with the same path, the leftmost is
    // found.
    const auto found = std::ranges::find(views, requestPath, &ZuRFormView::GetRequestPath);
    return found == views.end() ? nullptr : *found;
}

bool IsMDIActive(const QWidget& window)
{
    return &window == ZuCWinApp::Get().ActiveFrame();
}

void SetNewSnmpTrendingDir()
{
    for (const CAgentFrame* frame : GetAgentFrames()) {
        for (const ZuRFormView* view : frame->GetViews()) {
            // Views without a chart give null and have no log folder to update.
            if (ChartPane* chart = ChartPane::Of(view))
                chart->UpdateLogFolder();
        }
    }
}
