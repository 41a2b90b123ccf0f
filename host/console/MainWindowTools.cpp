#include "console/MainWindow.h"

#include "console/TrendingLogsFrame.h"

#include "console/SwitchStationsFrame.h"

#include <platform/widgets/Icons.h>
#include <zusnmp/AgentFrame.h>
#include <zusnmp/DeviceTree.h>
#include <zusnmp/DiscSnmpDevFrm.h>
#include <zusnmp/PadFrame.h>
#include <zusnmp/WalkFrm.h>

#include <QMenuBar>
#include <QToolBar>

namespace {

void ResetAlarmCounters()
{
    for (CAgentFrame* frame : GetAgentFrames())
        frame->ResetAlarmCounters();
}

} // namespace

void MainWindow::CreateToolsMenu()
{
    m_toolsMenu = menuBar()->addMenu("&Tools");
    m_toolBar->addSeparator();

    AddTool("&MIB Editor", "mib-editor", Button::OnToolBar, [] { CPadFrame::ShowEditor(); });
    AddTool("SNMP MIB &Walker", "walk", Button::OnToolBar, AddWalkChildWindow);
    AddTool("&Switch Station Locator...", "switch", Button::OnToolBar, [this] { SwitchStationsFrame::Open(this); });
    AddTool("Dis&cover SNMP Devices...", "discovery", Button::OnToolBar, AddDiscSnmpDevChildWindow);
    AddTool("&Trending Logs", "chart", Button::OnToolBar, TrendingLogsFrame::Show);
    AddTool("Trending &Data Manager...", "clear", Button::None, OnTreeAgent_SnmpLogManager);
    AddTool("&Reset All Alarm Counters", "refresh", Button::None, ResetAlarmCounters);
}

QAction* MainWindow::AddTool(const QString& text, const QString& icon, Button button, const std::function<void()>& run)
{
    QAction* tool = m_toolsMenu->addAction(LoadIcon(icon), text, this, run);
    if (button == Button::OnToolBar)
        m_toolBar->addAction(tool);
    return tool;
}
