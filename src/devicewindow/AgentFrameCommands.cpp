/*
 * Builds the toolbar, its drop-down menus and the Device menu, and keeps their actions in step
 * with the active view. An action made by AddCommand is stored in m_commands under its ViewCommand
 * and, when triggered, hands that command to the view active at that moment. UpdateCommands goes
 * the other way: it asks the active view for the state of each stored command and sets the action
 * by it. CreateToolBar must run before CreateDeviceMenu, which reuses its Refresh action, and both
 * before UpdateCommands, which uses the menus and actions they store.
 */
#include <zusnmp/AgentFrame.h>

#include "charts/window/ChartTypes.h"
#include "devicewindow/requests/ChartPane.h"

#include <platform/widgets/Icons.h>
#include <zusnmp/EventLogView.h>
#include <zusnmp/SnmpChart.h>

#include <QActionGroup>
#include <QMenu>
#include <QToolBar>

namespace {

/// The drop-down menus leave out what a kind of request never has.
bool IsOffered(ViewCommand command, RequestKind kind)
{
    // A chart, for example, is offered SaveToDisk and FlushLog but neither Refresh nor SnmpSet;
    // for a list it is the other way round. Commands not named here, such as Print, fit every
    // kind.
    switch (command) {
    case ViewCommand::Refresh:
        return kind != RequestKind::Chart;
    case ViewCommand::SaveToDisk:
    case ViewCommand::FlushLog:
        return kind == RequestKind::Chart;
    case ViewCommand::SnmpSet:
        return kind == RequestKind::List || kind == RequestKind::Table;
    default:
        return true;
    }
}

} // namespace

QAction* CAgentFrame::AddCommand(QWidget& owner, const QString& icon, const QString& text, ViewCommand command)
{
    QAction* action = owner.addAction(LoadIcon(icon), text);
    // The view is looked up when the action fires, so one action serves all tabs. There is no null
    // check here: the action must not fire while no view is active.
    connect(action, &QAction::triggered, this, [this, command] { GetActiveView()->RunCommand(command); });
    // One action per command: a second AddCommand for the same command would replace this entry,
    // and UpdateCommands would no longer reach the first action.
    m_commands[command] = action;
    return action;
}

void CAgentFrame::CreateToolBar()
{
    AddCommand(*ToolBar(), "start", "Start", ViewCommand::Start)->setCheckable(true);
    // Stop is there to be pressed: it is offered while a request runs, rather than looking pressed while none does.
    AddCommand(*ToolBar(), "stop", "Stop", ViewCommand::Stop);
    AddCommand(*ToolBar(), "clear", "Clear", ViewCommand::Clear);
    AddCommand(*ToolBar(), "properties", "Settings", ViewCommand::Settings);
    ToolBar()->addSeparator();

    m_viewMenu = AddToolBarMenu(LoadIcon("chart"), "View");
    auto* types = new QActionGroup(m_viewMenu);
    for (const ChartTypeInfo& type : ChartTypes) {
        // ChartPane::Of() is used without a check, which relies on UpdateCommands enabling these
        // entries only while the active view has a chart pane.
        QAction* action = m_viewMenu->addAction(
            type.menuName, this, [this, type = type.type] { ChartPane::Of(GetActiveView())->SetChartType(type); });
        // UpdateCommands compares this number with the chart's own type to find the entry to
        // check.
        action->setData(static_cast<int>(type.type));
        types->addAction(action)->setCheckable(true);
    }

    m_windowMenu = AddToolBarMenu(LoadIcon("tabs"), "Window");
    AddCommand(*m_windowMenu, "remove", "Close Tab", ViewCommand::CloseTab);
    AddCommand(*m_windowMenu, "refresh", "Refresh Tab", ViewCommand::Refresh);

    m_toolsMenu = AddToolBarMenu(LoadIcon("tools"), "Tools");
    AddCommand(*m_toolsMenu, "record", "Collect SNMP Trending Data", ViewCommand::SaveToDisk)->setCheckable(true);
    AddCommand(*m_toolsMenu, "save", "Transfer Collected SNMP Trending Data to Disk", ViewCommand::FlushLog);
    AddCommand(*m_toolsMenu, "set", "Perform SNMP SET on Selected Row...", ViewCommand::SnmpSet);
}

void CAgentFrame::CreateDeviceMenu()
{
    QMenu* menu = AddMenu("&Device");
    // This is the action already in the Window menu, so both places share its state and shortcut.
    // Without CreateToolBar before it, operator[] would insert a null action, which the next line
    // dereferences.
    menu->addAction(m_commands[ViewCommand::Refresh]);
    m_commands[ViewCommand::Refresh]->setShortcut(QKeySequence::Refresh);
    AddCommand(*menu, "print", "&Print Tab...", ViewCommand::Print);
    AddCommand(*menu, "copy", "Copy Tab as P&icture", ViewCommand::CopyScreen);
    AddCommand(*menu, "export", "&Export Chart Data...", ViewCommand::Export);
    menu->addSeparator();
    m_showEventLog = menu->addAction(LoadIcon("event-log"), "Event &Log", this, &CAgentFrame::ShowEventLog);
    m_showEventLog->setCheckable(true);
    // Left out of m_commands because it goes to the event log and not to the active view, unlike
    // the SaveToDisk action in the Tools menu.
    m_saveEventLog = menu->addAction(LoadIcon("save"), "&Save to Disk...", this,
                                     [this] { m_eventLog->RunCommand(ViewCommand::SaveToDisk); });
    menu->addSeparator();
    menu->addAction("Reset &Alarm Counters", this, &CAgentFrame::ResetAlarmCounters);
    menu->addAction("&Close Device", this, &CAgentFrame::OnCloseagent);
}

void CAgentFrame::UpdateCommands()
{
    const ZuRFormView* view = GetActiveView();
    for (const auto& [command, action] : m_commands) {
        const CommandState state = view ? view->GetCommandState(command) : CommandState();
        action->setVisible(!view || IsOffered(command, view->GetKind()));
        action->setEnabled(state.enabled);
        // setChecked() emits toggled() but not triggered(), so updating the state here does not
        // run the command.
        action->setChecked(state.checked);
    }

    const ChartPane* chart = ChartPane::Of(view);
    m_commands[ViewCommand::Start]->setIcon(LoadIcon(chart && !chart->Trouble().isEmpty() ? "warning" : "start"));
    m_viewMenu->menuAction()->setEnabled(chart);
    // The event log is a view but no request. Since this is false without a view, the GetKind()
    // call for the Tools menu below is never made on null.
    const bool isRequest = view && view != m_eventLog;
    m_windowMenu->menuAction()->setEnabled(isRequest);
    m_saveEventLog->setEnabled(view == m_eventLog);
    // IsOffered hides all three Tools entries for a form, so the menu would open empty.
    m_toolsMenu->menuAction()->setEnabled(isRequest && view->GetKind() != RequestKind::Form);
    for (QAction* action : m_viewMenu->actions()) {
        action->setEnabled(chart);
        action->setChecked(chart && static_cast<int>(chart->Chart().m_Props.m_nChartType) == action->data().toInt());
    }
}
