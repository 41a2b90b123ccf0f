#include "console/MainWindow.h"

#include "console/ConfigureMibsDlg.h"
#include "console/DeviceTree.h"
#include "console/EventList.h"

#include <platform/app/BaseChildFrame.h>
#include <platform/app/ZuCWinApp.h>
#include <platform/registry/RegistryKey.h>
#include <platform/system/Prompts.h>
#include <platform/widgets/Icons.h>
#include <zusnmp/DeviceTree.h>
#include <zusnmp/EventLogView.h>
#include <zusnmp/HelpTopics.h>
#include <zusnmp/HostEvents.h>
#include <zusnmp/Preload.h>

#include <QApplication>
#include <QCloseEvent>
#include <QCryptographicHash>
#include <QDockWidget>
#include <QMdiArea>
#include <QMenuBar>
#include <QToolBar>

namespace {

constexpr QSize FirstSize(1280, 820);
constexpr int FirstTreeWidth = 260;
constexpr int FirstEventsHeight = 170;

constexpr char GeometryValue[] = "Geometry";
constexpr char PanesValue[] = "Panes";
constexpr auto DigestKind = QCryptographicHash::Sha256;

RegistryKey LayoutKey()
{
    return RegistryKey::Tarvenor("MainWindow");
}

// Qt trusts a stored layout, and a damaged one would crash the console at every start. So it is kept with a digest.

QByteArray Digest(QByteArrayView layout)
{
    return QCryptographicHash::hash(layout, DigestKind);
}

void SaveLayout(const QString& name, const QByteArray& layout)
{
    LayoutKey().SetBinary(name, Digest(layout) + layout);
}

/// Empty when it is missing or damaged.
QByteArray LoadLayout(const QString& name)
{
    const QByteArray stored = LayoutKey().GetBinary(name).value_or(QByteArray());
    const QByteArray layout = stored.mid(QCryptographicHash::hashLength(DigestKind));
    return stored.startsWith(Digest(layout)) ? layout : QByteArray();
}

} // namespace

MainWindow::MainWindow()
    : m_mdiArea(new QMdiArea), m_devices(new DeviceTree), m_events(new EventList),
      m_snmpLog(new CEventLogView(CEventLogView::Scope::Console)), m_toolBar(addToolBar("&Toolbar"))
{
    setWindowTitle("Tarvenor");
    setWindowIcon(LoadIcon("device"));
    m_toolBar->setObjectName("mainToolBar");
    m_toolBar->setMovable(false);
    m_toolBar->setIconSize({16, 16});
    m_toolBar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);

    m_mdiArea->setBackground(palette().window().color().darker(112));
    m_mdiArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_mdiArea->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setCentralWidget(m_mdiArea);

    CreatePanes();
    CreateFileMenu();
    CreateToolsMenu();
    CreateOptionsMenu();
    CreateWindowMenu();
    CreateHelpMenu();
    RestoreLayout();
    UpdateCommands();

    connect(m_devices, &QTreeWidget::currentItemChanged, this, &MainWindow::UpdateCommands);
    connect(m_mdiArea, &QMdiArea::subWindowActivated, this, [this] {
        ShowFrameMenus();
        UpdateCommands();
    });
}

void MainWindow::CreatePanes()
{
    m_snmpLog->setObjectName("snmpLog");
    Prompts::SetHelpTopic(m_devices, DevicesHelpTopic);
    for (QWidget* log : std::initializer_list<QWidget*>{m_events, m_snmpLog})
        Prompts::SetHelpTopic(log, TrapsHelpTopic);
    QDockWidget* devices = AddPane("Devices", m_devices, Qt::LeftDockWidgetArea);
    QDockWidget* events = AddPane("Event Log", m_events, Qt::BottomDockWidgetArea);
    setCorner(Qt::BottomLeftCorner, Qt::LeftDockWidgetArea);
    tabifyDockWidget(events, AddPane("SNMP Log", m_snmpLog, Qt::BottomDockWidgetArea));
    events->raise();
    resizeDocks({devices}, {FirstTreeWidth}, Qt::Horizontal);
    resizeDocks({events}, {FirstEventsHeight}, Qt::Vertical);
}

QDockWidget* MainWindow::AddPane(const QString& title, QWidget* content, Qt::DockWidgetArea area)
{
    auto* pane = new QDockWidget(title);
    pane->setObjectName(content->objectName() + "Pane");
    pane->setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable);
    pane->setWidget(content);
    addDockWidget(area, pane);
    return pane;
}

void MainWindow::RestoreLayout()
{
    if (!restoreGeometry(LoadLayout(GeometryValue)))
        resize(FirstSize);
    restoreState(LoadLayout(PanesValue));
}

void MainWindow::DeleteFrames()
{
    SaveLayout(GeometryValue, saveGeometry());
    SaveLayout(PanesValue, saveState());
    m_devices->disconnect(this);
    m_mdiArea->disconnect(this);

    // One at a time, since a frame may take others with it.
    while (!m_mdiArea->subWindowList().isEmpty())
        delete m_mdiArea->subWindowList().last();
}

QList<CBaseChildFrame*> MainWindow::OpenFrames() const
{
    QList<CBaseChildFrame*> frames;
    for (QMdiSubWindow* window : m_mdiArea->subWindowList()) {
        if (auto* frame = dynamic_cast<CBaseChildFrame*>(window); frame && !frame->isHidden())
            frames << frame;
    }
    return frames;
}

void MainWindow::ShowFrameMenus()
{
    QList<QPointer<QAction>> wanted;
    if (const CBaseChildFrame* frame = ZuCWinApp::Get().ActiveFrame()) {
        for (const QMenu* menu : frame->Menus())
            wanted << menu->menuAction();
    }
    if (wanted == m_frameMenus)
        return;
    for (QAction* menu : std::exchange(m_frameMenus, wanted))
        menuBar()->removeAction(menu);
    for (QAction* menu : wanted)
        menuBar()->insertAction(m_toolsMenu->menuAction(), menu);
}

void MainWindow::customEvent(QEvent* event)
{
    if (auto* logged = SnmpEvent::From(event))
        m_events->Model().Add(std::move(logged->payload));
    else if (const auto* failure = PagerFailureEvent::From(event))
        m_events->AddError(failure->payload);
    else if (auto* query = InfoTipQueryEvent::From(event))
        query->payload = Settings::ShowInfoTips.Get();
    else if (const auto* found = AddDiscoveredDeviceEvent::From(event); found && found->payload)
        OnTreeAgent_AddDiscoveredAgent(*m_devices, *found->payload);
    else if (ConfigureMibsEvent::From(event))
        ConfigureMibs(QApplication::activeModalWidget() ? QApplication::activeModalWidget() : this);
    else if (AgentFrameClosedEvent::From(event))
        UpdateCommands();
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    const QList<CBaseChildFrame*> open = OpenFrames();
    const QList<QPointer<CBaseChildFrame>> frames(open.begin(), open.end());
    event->setAccepted(std::ranges::all_of(frames, [](CBaseChildFrame* frame) { return !frame || frame->CanClose(); }));
    // Another top-level window, such as the user guide opened while no window was active, would keep the console
    // running, and holding the trap port, once this one has gone.
    if (event->isAccepted())
        QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
}
