/*
 * Builds the walker's window: a view whose status dialog does the work, and tool bar commands that
 * pass on to that dialog. AddCommand() ties a command to rules on the dialog's state, which are
 * evaluated again at each StateChanged and after each click. RegisterWalkDocTemplate() has to run
 * before AddWalkChildWindow(), which creates the window through the registered factory.
 */
#include <zusnmp/WalkFrm.h>

#include "tools/walk/WalkStatusDlg.h"
#include "tools/walk/WalkView.h"

#include <platform/app/ZuCWinApp.h>
#include <platform/registry/Utility.h>
#include <platform/system/Prompts.h>
#include <platform/widgets/Icons.h>
#include <platform/widgets/Printing.h>
#include <zusnmp/HelpTopics.h>

#include <QMenu>
#include <QToolBar>

namespace {

constexpr auto PlacementValue = "WalkProfilePlacement";
constexpr QSize DefaultSize(780, 500);

} // namespace

CWalkFrm::CWalkFrm() : m_view(new CWalkView)
{
    setWindowTitle("SNMP MIB Walker");
    SetIcon(LoadIcon("walk"));
    SetView(m_view);
    Prompts::SetHelpTopic(this, WalkHelpTopic);
    AddWalkCommands();
    AddResultCommands();
    AddPrintCommands();
}

CWalkStatusDlg& CWalkFrm::Dialog() const
{
    return m_view->Dialog();
}

void CWalkFrm::OnClose()
{
    Dialog().StopWalk();
    CUtility::SaveWindowPlacement(*this, PlacementValue);
}

void CWalkFrm::OnWalkBtn0()
{
    // Start stays enabled while a walk runs, so that it can look pressed; a click then has to do
    // nothing.
    if (Dialog().IsIdle())
        Dialog().StartWalk();
}

void CWalkFrm::OnWalkBtn1()
{
    Dialog().StopWalk();
}

void CWalkFrm::OnClear()
{
    if (Dialog().HasResults())
        Dialog().ClearWalkResults();
}

void CWalkFrm::OnWalkBtn13()
{
    if (Dialog().IsIdle())
        Dialog().EditWalkSettings();
}

void CWalkFrm::OnWalkBtn5()
{
    if (Dialog().IsIdle())
        Dialog().SetListMode(true);
}

void CWalkFrm::OnWalkBtn17()
{
    if (Dialog().IsIdle())
        Dialog().SetListMode(false);
}

void CWalkFrm::OnWalkBtn12()
{
    Dialog().SetWalkValue();
}

void CWalkFrm::OnWalkBtn18()
{
    if (Dialog().CanIdentifyNodes())
        Dialog().IdentifyNodes();
}

void CWalkFrm::OnWalkSave()
{
    if (Dialog().HasResults())
        Dialog().SaveWalkResults();
}

void CWalkFrm::OnPrintCurrentData()
{
    if (Dialog().HasResults())
        Dialog().PrintWalkResults();
}

void CWalkFrm::OnPrintCurrentScreen()
{
    PrintWindow(m_view, windowTitle());
}

void CWalkFrm::OnPrintCurrentScreenToClipboard()
{
    CopyToClipboard(m_view);
}

// Adds a command to a tool bar or a menu. Without an `enabled` rule it can be used at any time,
// and without a `checked` rule it is not checkable. The update keeps its own copies of the rules,
// since it outlives this call.
void CWalkFrm::AddCommand(QWidget& bar, const QString& icon, const QString& text, void (CWalkFrm::*run)(),
                          const Rule& enabled, const Rule& checked)
{
    QAction* action = bar.addAction(icon.isEmpty() ? QIcon() : LoadIcon(icon), text);
    action->setCheckable(checked != nullptr);
    const auto update = [&walk = Dialog(), action, enabled, checked] {
        action->setEnabled(!enabled || enabled(walk));
        // setChecked() emits toggled(), not triggered(), so an update does not run the command.
        action->setChecked(checked && checked(walk));
    };
    // Slots run in the order of their connection, so the command has acted before the state is
    // read back. Qt flips a checkable action on each click: Start clicked during a walk becomes
    // unchecked, OnWalkBtn0() does nothing, and the update checks it again.
    connect(action, &QAction::triggered, this, run);
    connect(action, &QAction::triggered, action, update); // Also after a click that changed nothing.
    connect(&Dialog(), &CWalkStatusDlg::StateChanged, action, update);
    update();
}

void CWalkFrm::AddWalkCommands()
{
    // Neither idle nor walking means that another job is running, and only then is Start disabled.
    const Rule noJob = [](const CWalkStatusDlg& walk) { return walk.IsIdle() || walk.IsWalking(); };
    QToolBar& bar = *ToolBar();
    AddCommand(bar, "start", "Start", &CWalkFrm::OnWalkBtn0, noJob, &CWalkStatusDlg::IsWalking);
    // Stop is there to be pressed, so it waits for a walk rather than looking pressed while there is none.
    AddCommand(bar, "stop", "Stop", &CWalkFrm::OnWalkBtn1, &CWalkStatusDlg::IsWalking);
    AddCommand(bar, "clear", "Clear", &CWalkFrm::OnClear, &CWalkStatusDlg::HasResults);
    AddCommand(bar, "properties", "Settings", &CWalkFrm::OnWalkBtn13, &CWalkStatusDlg::IsIdle);
}

void CWalkFrm::AddResultCommands()
{
    const Rule idle = &CWalkStatusDlg::IsIdle;
    QMenu& view = *AddToolBarMenu(LoadIcon("list"), "View");
    AddCommand(view, {}, "&List", &CWalkFrm::OnWalkBtn5, idle, &CWalkStatusDlg::IsListMode);
    // The opposite of the rule for List, so an update leaves exactly one of the two checked.
    AddCommand(view, {}, "&Tree", &CWalkFrm::OnWalkBtn17, idle, std::not_fn(&CWalkStatusDlg::IsListMode));

    QMenu& tools = *AddToolBarMenu(LoadIcon("tools"), "Tools");
    AddCommand(tools, "set", "Set &Value...", &CWalkFrm::OnWalkBtn12, &CWalkStatusDlg::CanSetValue);
    AddCommand(tools, "find", "&Identify Tree MIB Nodes...", &CWalkFrm::OnWalkBtn18, &CWalkStatusDlg::CanIdentifyNodes);
    tools.addSeparator();
    AddCommand(tools, "save", "Save to &Disk...", &CWalkFrm::OnWalkSave, &CWalkStatusDlg::HasResults);
}

void CWalkFrm::AddPrintCommands()
{
    QMenu& print = *AddToolBarMenu(LoadIcon("print"), "Print");
    AddCommand(print, "print", "Print &Results...", &CWalkFrm::OnPrintCurrentData, &CWalkStatusDlg::HasResults);
    AddCommand(print, {}, "&Print Window...", &CWalkFrm::OnPrintCurrentScreen);
    AddCommand(print, "copy", "&Copy Window", &CWalkFrm::OnPrintCurrentScreenToClipboard);
}

void RegisterWalkDocTemplate()
{
    ZuCWinApp::Get().m_walkTemplate = [] { return new CWalkFrm; };
}

CBaseChildFrame* AddWalkChildWindow()
{
    ZuCWinApp& app = ZuCWinApp::Get();
    CBaseChildFrame* frame = app.m_walkTemplate ? app.m_walkTemplate() : nullptr;
    // Reached without a registered factory as well as when the factory gives nothing; the caller
    // gets null after the message.
    if (!frame) {
        Prompts::Error(nullptr, "Failed to create SNMP Walk window");
        return nullptr;
    }
    app.AddFrame(frame);
    // OnClose() saves under the same name. When no placement can be restored, the default size
    // applies.
    if (!CUtility::RestoreWindowPlacement(*frame, PlacementValue))
        frame->resize(DefaultSize);
    app.ShowFrame(frame);
    return frame;
}
