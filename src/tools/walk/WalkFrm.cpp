#include "tools/walk/WalkFrm.h"

#include "tools/walk/WalkStatusDlg.h"
#include "tools/walk/WalkView.h"

#include <platform/app/ZuCWinApp.h>
#include <platform/registry/Utility.h>
#include <platform/system/Prompts.h>
#include <platform/widgets/Icons.h>
#include <platform/widgets/Printing.h>
#include <zusnmp/Walk.h>

#include <QMenu>
#include <QToolBar>

namespace {

constexpr int HelpTopic = 1056;
constexpr auto PlacementValue = "WalkProfilePlacement";
constexpr QSize DefaultSize(780, 500);

} // namespace

CWalkFrm::CWalkFrm() : m_view(new CWalkView)
{
    setWindowTitle("SNMP MIB Walker");
    SetIcon(LoadIcon("walk"));
    SetView(m_view);
    Prompts::SetHelpTopic(this, HelpTopic);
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

void CWalkFrm::AddCommand(QWidget& bar, const QString& icon, const QString& text, std::function<void()> run, Rule enabled,
                          Rule checked)
{
    QAction* action = bar.addAction(icon.isEmpty() ? QIcon() : LoadIcon(icon), text);
    action->setCheckable(checked != nullptr);
    const auto update = [action, enabled, checked] {
        action->setEnabled(!enabled || enabled());
        action->setChecked(checked && checked());
    };
    connect(action, &QAction::triggered, this, [run, update] {
        run();
        update();
    });
    connect(&Dialog(), &CWalkStatusDlg::StateChanged, action, update);
    update();
}

void CWalkFrm::AddWalkCommands()
{
    CWalkStatusDlg* walk = &Dialog();
    const auto start = [walk] {
        if (walk->IsIdle())
            walk->StartWalk();
    };
    QToolBar& bar = *ToolBar();
    AddCommand(bar, "start", "Start", start, [walk] { return walk->IsIdle() || walk->IsWalking(); },
               [walk] { return walk->IsWalking(); });
    AddCommand(bar, "stop", "Stop", [walk] { walk->StopWalk(); }, {}, [walk] { return !walk->IsWalking(); });
    AddCommand(bar, "clear", "Clear", [walk] { walk->ClearWalkResults(); },
               [walk] { return walk->IsIdle() && walk->RowCount() > 0; });
    AddCommand(bar, "properties", "Settings", [walk] { walk->EditWalkSettings(); }, [walk] { return walk->IsIdle(); });
}

void CWalkFrm::AddResultCommands()
{
    CWalkStatusDlg* walk = &Dialog();
    const Rule idle = [walk] { return walk->IsIdle(); };
    QMenu& view = *AddToolBarMenu(LoadIcon("list"), "View");
    AddCommand(view, {}, "&List", [walk] { walk->SetListMode(true); }, idle, [walk] { return walk->IsListMode(); });
    AddCommand(view, {}, "&Tree", [walk] { walk->SetListMode(false); }, idle, [walk] { return !walk->IsListMode(); });

    QMenu& tools = *AddToolBarMenu(LoadIcon("tools"), "Tools");
    AddCommand(tools, "set", "Set &Value...", [walk] { walk->SetWalkValue(); }, [walk] { return walk->CanSetValue(); });
    AddCommand(tools, "find", "&Identify Tree MIB Nodes...", [walk] { walk->IdentifyNodes(); },
               [walk] { return walk->IsIdle() && !walk->IsListMode() && walk->HasTree(); });
    tools.addSeparator();
    AddCommand(tools, "save", "Save to &Disk...", [walk] { walk->SaveWalkResults(); },
               [walk] { return walk->IsIdle() && walk->RowCount() > 0; });
}

void CWalkFrm::AddPrintCommands()
{
    CWalkStatusDlg* walk = &Dialog();
    QMenu& print = *AddToolBarMenu(LoadIcon("print"), "Print");
    AddCommand(print, "print", "Print &Results...", [walk] { walk->PrintWalkResults(); },
               [walk] { return walk->IsIdle() && walk->RowCount() > 0; });
    AddCommand(print, {}, "&Print Window...", [this] { PrintWindow(m_view, windowTitle()); });
    AddCommand(print, "copy", "&Copy Window", [this] { CopyToClipboard(m_view); });
}

void RegisterWalkDocTemplate()
{
    ZuCWinApp::Get().m_walkTemplate = [] { return new CWalkFrm; };
}

CBaseChildFrame* AddWalkChildWindow()
{
    ZuCWinApp& app = ZuCWinApp::Get();
    CBaseChildFrame* frame = app.m_walkTemplate ? app.m_walkTemplate() : nullptr;
    if (!frame) {
        Prompts::Error(nullptr, "Failed to create SNMP Walk window");
        return nullptr;
    }
    app.AddFrame(frame);
    if (!CUtility::RestoreWindowPlacement(*frame, PlacementValue))
        frame->resize(DefaultSize);
    app.ShowFrame(frame);
    return frame;
}
