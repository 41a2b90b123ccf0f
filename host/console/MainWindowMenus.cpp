#include "console/ConfigureMibsDlg.h"
#include "console/DeviceTree.h"
#include "console/MainWindow.h"
#include "console/Options.h"

#include <platform/app/ZuCWinApp.h>
#include <platform/system/DataFolder.h>
#include <platform/system/Prompts.h>
#include <platform/widgets/Icons.h>
#include <zusnmp/AgentFrame.h>
#include <zusnmp/AgentItems.h>
#include <zusnmp/AgentNode.h>
#include <zusnmp/DeviceTree.h>
#include <zusnmp/MoreWindowsDlg.h>

#include <QApplication>
#include <QDockWidget>
#include <QFileInfo>
#include <QMdiArea>
#include <QMenuBar>
#include <QToolBar>

namespace {

constexpr int GuideStart = 0;
constexpr auto DeviceTreeName = "Devices.da2";
constexpr auto DeviceTreeSuffix = ".da2";
constexpr auto DeviceTreeFilter = "Device Trees (*.da2);;All Files (*)";
constexpr int MaxListedWindows = 9;

CAgentFrame* FrameOf(const QTreeWidgetItem* item)
{
    const CAgentNode* device = GetAgentOfItem(item);
    return device ? GetSnmpAgentFrame(device->m_id) : nullptr;
}

void ShowAbout(QWidget* parent)
{
    Prompts::Information(parent,
                         QString("Tarvenor %1\nSNMP management for network engineers.\n\nYour data is in %2")
                             .arg(QApplication::applicationVersion(), DataFolder::Path()),
                         "About Tarvenor");
}

} // namespace

void MainWindow::CreateFileMenu()
{
    QMenu& menu = *menuBar()->addMenu("&File");
    QAction* add = menu.addAction(LoadIcon("add"), "&New Device...", QKeySequence::New, this,
                                  [this] { OnTreeAgent_NewAgent(*m_devices); });
    QAction* open = AddDeviceCommand(menu, "&Open Device", "open", [this](auto& item) { m_devices->Activate(item); });
    m_closeDevice = AddDeviceCommand(menu, "&Close Device", {}, OnTreeAgent_Close);
    menu.addSeparator();
    QAction* properties = AddDeviceCommand(menu, "Device &Properties...", "properties",
                                           [this](auto& item) { OnTreeAgent_Properties(*m_devices, item); });
    QAction* remove =
        AddDeviceCommand(menu, "&Delete Device", "delete", [this](auto& item) { m_devices->Delete(item); });
    menu.addSeparator();
    menu.addAction(LoadIcon("open"), "&Load Device Tree...", this, &MainWindow::LoadDeviceTree);
    menu.addAction(LoadIcon("save"), "&Save Device Tree...", this, &MainWindow::SaveDeviceTree);
    menu.addSeparator();
    menu.addAction("E&xit", QKeySequence(Qt::CTRL | Qt::Key_Q), this, &QWidget::close);

    connect(&menu, &QMenu::aboutToShow, this, &MainWindow::UpdateCommands);

    // The frames have their own use for these keys.
    properties->setShortcut(Qt::ALT | Qt::Key_Return);
    remove->setShortcut(QKeySequence::Delete);
    for (QAction* command : {properties, remove}) {
        command->setShortcutContext(Qt::WidgetShortcut);
        m_devices->addAction(command);
    }
    m_toolBar->addActions({add, open, properties});
}

QAction* MainWindow::AddDeviceCommand(QMenu& menu, const QString& text, const QString& icon,
                                      const std::function<void(QTreeWidgetItem&)>& run)
{
    QAction* command = menu.addAction(icon.isEmpty() ? QIcon() : LoadIcon(icon), text, this, [this, run] {
        if (QTreeWidgetItem* device = m_devices->CurrentDevice())
            run(*device);
    });
    return m_deviceCommands.emplace_back(command);
}

void MainWindow::LoadDeviceTree()
{
    const QString path = Prompts::OpenFile(this, "Load Device Tree", DataFolder::SnmpPath(), DeviceTreeFilter);
    if (!path.isEmpty())
        m_devices->LoadFromFile(path);
}

void MainWindow::SaveDeviceTree()
{
    QString path =
        Prompts::SaveFile(this, "Save Device Tree", DataFolder::SnmpPath() + '/' + DeviceTreeName, DeviceTreeFilter);
    if (path.isEmpty())
        return;

    // The user has not been asked about replacing a file of the longer name.
    if (QFileInfo(path).suffix().isEmpty() && !QFileInfo::exists(path + DeviceTreeSuffix))
        path += DeviceTreeSuffix;
    m_devices->SaveToFile(path);
}

void MainWindow::CreateOptionsMenu()
{
    QMenu* menu = menuBar()->addMenu("&Options");
    menu->addAction(LoadIcon("tools"), "Tarvenor &General Options...", this, [this] {
        if (EditOptions(this))
            emit OptionsChanged();
    });
    menu->addAction("Configure &MIBs...", this, [this] { ConfigureMibs(this); });
}

void MainWindow::CreateWindowMenu()
{
    m_windowMenu = menuBar()->addMenu("&Window");
    m_windowMenu->addAction(m_toolBar->toggleViewAction());
    for (const QDockWidget* pane : findChildren<QDockWidget*>())
        m_windowMenu->addAction(pane->toggleViewAction());
    m_windowMenu->addSeparator();
    m_frameCommands = {
        m_windowMenu->addAction("&Cascade", m_mdiArea, &QMdiArea::cascadeSubWindows),
        m_windowMenu->addAction("T&ile", m_mdiArea, &QMdiArea::tileSubWindows),
        m_windowMenu->addAction("Cl&ose Window", m_mdiArea, &QMdiArea::closeActiveSubWindow),
        m_windowMenu->addAction("Close &All Windows", m_mdiArea, &QMdiArea::closeAllSubWindows),
        m_windowMenu->addAction("&More Windows...", this, &MainWindow::ChooseWindow),
    };
    m_windowMenu->insertSeparator(m_frameCommands.last());
    connect(m_windowMenu, &QMenu::aboutToShow, this, &MainWindow::ListWindows);
}

void MainWindow::CreateHelpMenu()
{
    QMenu* menu = menuBar()->addMenu("&Help");
    menu->addAction(LoadIcon("help"), "&User Guide", this, [] { Prompts::Help(GuideStart); });
    menu->addAction("&About Tarvenor", this, [this] { ShowAbout(this); });
}

void MainWindow::ListWindows()
{
    qDeleteAll(std::exchange(m_windowEntries, {}));
    for (CBaseChildFrame* frame : OpenFrames().mid(0, MaxListedWindows)) {
        const QString text = QString("&%1 ").arg(m_windowEntries.size() + 1) + frame->windowTitle().replace("&", "&&");
        auto* entry = new QAction(text, m_windowMenu);
        entry->setCheckable(true);
        entry->setChecked(frame == m_mdiArea->currentSubWindow());
        connect(entry, &QAction::triggered, frame, &CBaseChildFrame::ActivateFrame);
        m_windowEntries << entry;
    }
    m_windowMenu->insertActions(m_frameCommands.last(), m_windowEntries);
}

void MainWindow::ChooseWindow()
{
    std::map<quint16, QWidget*> windows;
    quint16 nextDevice = CMoreWindowsDlg::FirstDevice;
    quint16 nextTool = CMoreWindowsDlg::FirstTool;
    for (CBaseChildFrame* frame : OpenFrames()) {
        if (frame == ZuCWinApp::Get().m_editorFrame)
            windows[CMoreWindowsDlg::MibEditor] = frame;
        else
            windows[dynamic_cast<CAgentFrame*>(frame) ? nextDevice++ : nextTool++] = frame;
    }
    CMoreWindowsDlg dialog(windows, this);
    if (dialog.exec() == QDialog::Accepted && dialog.Chosen())
        static_cast<CBaseChildFrame*>(dialog.Chosen())->ActivateFrame();
}

void MainWindow::UpdateCommands()
{
    const QTreeWidgetItem* device = m_devices->CurrentDevice();
    for (QAction* command : m_deviceCommands)
        command->setEnabled(device != nullptr);
    m_closeDevice->setEnabled(FrameOf(device) != nullptr);
    for (QAction* command : m_frameCommands)
        command->setEnabled(!OpenFrames().isEmpty());
}
