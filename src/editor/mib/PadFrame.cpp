/*
 * Builds the editor window: a splitter with the compiled MIBs on the left and the device types on
 * the right, plus the menus and tool bar that serve both. Most commands are not bound to a pane
 * but run on the active view, which changes when one of the trees gains the focus. Each command
 * may carry a rule, and UpdateCommands() evaluates the rules against the active view after a
 * change of focus or selection and before a menu opens. The application holds the one current
 * editor frame, which ShowEditor() creates on demand and OnClose() releases.
 */
#include <zusnmp/PadFrame.h>

#include "editor/mib/CloseSheet.h"
#include "editor/mib/PadEdits.h"
#include "editor/mib/PadFiles.h"
#include "editor/mib/PadForms.h"
#include "editor/mib/PadPaste.h"
#include "editor/mib/PadTree.h"
#include "editor/mib/RememberedItems.h"
#include "editor/mib/TemplPage.h"

#include <platform/app/ZuCWinApp.h>
#include <platform/registry/RegistryKey.h>
#include <platform/registry/Utility.h>
#include <platform/system/Clock.h>
#include <platform/system/Prompts.h>
#include <platform/widgets/Icons.h>
#include <platform/widgets/Printing.h>
#include <zusnmp/MibTree.h>
#include <zusnmp/PadView.h>

#include <QMenu>
#include <QSplitter>
#include <QToolBar>

#include <algorithm>

namespace {

// Both names are used for saving and for restoring, so changing one loses the layout that users
// have stored.
constexpr auto PlacementValue = "RidIvedorPlacement";
constexpr auto SplitValue = "RidIvedorSplit0";
constexpr QSize DefaultSize(820, 560);

} // namespace

CPadFrame::CPadFrame()
    : m_remembered(std::make_unique<RememberedItems>()), m_splitter(new QSplitter),
      m_mibView(new CPadView(TreeSide::CompiledMibs, *m_remembered, m_splitter)),
      m_requestsView(new CPadView(TreeSide::DeviceTypes, *m_remembered, m_splitter)), m_activeView(m_mibView)
{
    setWindowTitle("MIB Editor");
    SetIcon(LoadIcon("mib-editor"));
    m_splitter->setChildrenCollapsible(false);
    SetView(m_splitter);
    // Each pane needs the other, so they are linked only once both exist.
    m_mibView->SetOtherPane(*m_requestsView);
    m_requestsView->SetOtherPane(*m_mibView);
    // The commands must exist before UpdateCommands() can run, because it sets the texts of the
    // add and lock actions.
    CreateCommands();
    for (const CPadView* view : {m_mibView, m_requestsView}) {
        view->Tree().installEventFilter(this);
        connect(&view->Tree(), &QTreeWidget::itemSelectionChanged, this, &CPadFrame::UpdateCommands);
    }
    UpdateCommands();
    // Only a starting size: ShowEditor() restores the stored placement after construction.
    resize(DefaultSize);
}

CPadFrame::~CPadFrame()
{
    // Cuts the trees off first. Deleting the panes could otherwise send focus events or selection
    // changes to a frame that is already being destroyed.
    for (const CPadView* view : {m_mibView, m_requestsView}) {
        view->Tree().removeEventFilter(this);
        view->Tree().disconnect(this);
    }
    // The split is meaningful only after the first show has restored it; saving earlier would
    // overwrite the stored value. A maximized window is skipped, which keeps the last normal
    // layout.
    if (m_splitRestored && !isMaximized()) {
        CUtility::SaveWindowPlacement(*this, PlacementValue);
        // Stored as the left pane's width and its minimum width, such as "300,120", which
        // RestoreSplit() reads back.
        RegistryKey::Tarvenor("MIB").SetString(SplitValue,
                                               QString("%1,%2").arg(m_mibView->width()).arg(m_mibView->minimumWidth()));
    }
    delete m_splitter; // The panes go before the remembered items that they share.
}

CPadFrame* CPadFrame::OpenEditor()
{
    return static_cast<CPadFrame*>(ZuCWinApp::Get().m_editorFrame.data());
}

CPadFrame& CPadFrame::ShowEditor()
{
    ZuCWinApp& app = ZuCWinApp::Get();
    // The placement is restored only for a new frame, so an editor that is already open stays
    // where the user put it.
    if (!app.m_editorFrame) {
        app.m_editorFrame = new CPadFrame;
        app.AddFrame(app.m_editorFrame);
        CUtility::RestoreWindowPlacement(*app.m_editorFrame, PlacementValue);
    }
    app.ShowFrame(app.m_editorFrame);
    return *OpenEditor();
}

CMibTree& CPadFrame::GetMibTree() const
{
    return m_mibView->Tree();
}

CMibTree& CPadFrame::GetRequestsTree() const
{
    return m_requestsView->Tree();
}

QAction* CPadFrame::MakeCommand(const QString& icon, const QString& text, Command command, Rule rule)
{
    auto* action = new QAction(icon.isEmpty() ? QIcon() : LoadIcon(icon), text, this);
    // The active view is looked up when the action is triggered, not when it is created, so one
    // action serves both panes.
    connect(action, &QAction::triggered, this, [this, command = std::move(command)] { command(*m_activeView); });
    // An action without a rule is not listed, so UpdateCommands() never disables it.
    if (rule)
        m_rules.append({action, std::move(rule)});
    return action;
}

// Binds an action to a method of one of the pane's parts. The lock action, for example, calls
// Files().OnLockMicFile() on the active view and is enabled while Files().IsFileSelected() holds
// there.
template <typename Part>
QAction* CPadFrame::MakeCommand(const QString& icon, const QString& text, Part& (CPadView::*part)() const,
                                void (Part::*command)(), bool (Part::*rule)() const)
{
    // Stays empty when no rule is given, which the other overload takes as always enabled.
    Rule paneRule;
    if (rule)
        paneRule = [part, rule](const CPadView& pane) { return std::invoke(rule, std::invoke(part, pane)); };
    return MakeCommand(
        icon, text, [part, command](const CPadView& pane) { std::invoke(command, std::invoke(part, pane)); },
        std::move(paneRule));
}

void CPadFrame::CreateCommands()
{
    // Compile and Add Device Type each belong to a fixed pane, so they bypass MakeCommand() and
    // work whichever pane is active.
    auto* compile = new QAction(LoadIcon("compile"), "Compile", this);
    connect(compile, &QAction::triggered, m_mibView, [this] { m_mibView->Files().OnFileImport(); });
    auto* addDeviceType = new QAction(LoadIcon("new"), "Add Device Type", this);
    connect(addDeviceType, &QAction::triggered, m_requestsView,
            [this] { m_requestsView->Files().OnFileNewrequests(); });
    m_addRequest =
        MakeCommand("add", "Add Request", &CPadView::Edits, &PadEdits::OnNewRequestObject, &PadEdits::CanAddRequest);
    m_lock = MakeCommand("lock", "&Lock File", &CPadView::Files, &PadFiles::OnLockMicFile, &PadFiles::IsFileSelected);
    QAction* addFolder =
        MakeCommand("folder", "Add Request Folder", &CPadView::Edits, &PadEdits::OnNewFolder, &PadEdits::CanAddFolder);
    QAction* save = MakeCommand("save", "Save Device Type", &CPadView::Files, &PadFiles::OnSaveRequestFile,
                                &PadFiles::CanSaveRequestFile);
    // The same action goes into the Tools and Edit menus, so both entries share one enabled state.
    QAction* remove = MakeCommand("delete", "Delete", &CPadView::Edits, &PadEdits::OnDelete, &PadEdits::CanDelete);

    ToolBar()->addAction(compile);
    ToolBar()->addAction(MakeCommand(
        "properties", "Properties", [](const CPadView& pane) { pane.Forms().OnProperties(); },
        [](const CPadView& pane) { return pane.Forms().HasProperties(pane.Tree().Selection()); }));
    QMenu* tools = AddToolBarMenu(LoadIcon("tools"), "Tools");
    tools->addActions({addDeviceType, addFolder, m_addRequest});
    tools->addSeparator();
    tools->addActions({save, remove});

    QMenu* edit = CreateEditMenu(remove);
    QMenu* files = AddMenu("&MIB");
    files->addActions({compile, addDeviceType});
    files->addAction("Add Model MIB/Request Files...", this, &CPadFrame::AddModelFiles);
    files->addSeparator();
    // Save As is enabled only while the compiled MIBs are the active pane.
    files->addActions({save,
                       MakeCommand(
                           {}, "Save Compiled MIB &As...", [](const CPadView& pane) { pane.Files().OnFileSaveAs(); },
                           [this](const CPadView& pane) { return &pane == m_mibView; }),
                       m_lock});
    files->addSeparator();
    files->addAction(LoadIcon("print"), "&Print Window...", this, &CPadFrame::OnPrintCurrentScreen);
    files->addAction("Copy &Window", this, &CPadFrame::OnPrintCurrentScreenToClipboard);

    // Selection changes alone are not enough: copying, for one, leaves the selection as it was but
    // can make a paste possible.
    for (const QMenu* menu : {tools, edit, files})
        connect(menu, &QMenu::aboutToShow, this, &CPadFrame::UpdateCommands);
}

QMenu* CPadFrame::CreateEditMenu(QAction* remove)
{
    QMenu* menu = AddMenu("&Edit");
    menu->addActions({
        MakeCommand("copy", "&Copy Request(s)", &CPadView::Paste, &PadPaste::OnCopyRequest, &PadPaste::CanCopyRequest),
        MakeCommand("paste", "&Paste Request(s)", &CPadView::Paste, &PadPaste::OnPasteRequest,
                    &PadPaste::CanPasteRequest),
    });
    menu->addSeparator();
    menu->addActions({
        MakeCommand({}, "Copy &MIB Object(s)", &CPadView::Paste, &PadPaste::RememberSelectedItems,
                    &PadPaste::CanCopyObjects),
        MakeCommand({}, "Paste MIB &Object(s)", &CPadView::Paste, &PadPaste::OnPaste, &PadPaste::CanPaste),
        MakeCommand({}, "Paste T&rap Object(s)", &CPadView::Paste, &PadPaste::OnPasteTrap, &PadPaste::CanPasteTrap),
        MakeCommand({}, "Paste &Subtree(s)", &CPadView::Paste, &PadPaste::OnPasteBranch, &PadPaste::CanPasteBranch),
    });
    menu->addSeparator();
    menu->addActions({
        remove,
        MakeCommand("find", "&Find...", &CPadView::Tree, &PadTree::OnFind),
        MakeCommand("properties", "Proper&ties...", &CPadView::Forms, &PadForms::OnProperties),
    });
    return menu;
}

void CPadFrame::UpdateCommands()
{
    for (const auto& [action, rule] : std::as_const(m_rules))
        action->setEnabled(rule(*m_activeView));
    m_addRequest->setText(m_activeView->Edits().AddRequestText());
    m_lock->setText(CMibTree::IsLocked(m_activeView->Tree().Selection()) ? "Un&lock File" : "&Lock File");
}

void CPadFrame::SetActiveView(CPadView* view)
{
    // The rules judge the active view, so they have to be evaluated again after each switch.
    m_activeView = view;
    UpdateCommands();
}

bool CPadFrame::eventFilter(QObject* watched, QEvent* event)
{
    // Only a tree that gains focus switches the pane. Moving to a menu or the tool bar leaves the
    // active view alone, so commands there still reach the pane last used. The event is passed on,
    // not consumed.
    if (event->type() == QEvent::FocusIn && (watched == &GetMibTree() || watched == &GetRequestsTree()))
        SetActiveView(watched == &GetMibTree() ? m_mibView : m_requestsView);
    return CBaseChildFrame::eventFilter(watched, event);
}

void CPadFrame::showEvent(QShowEvent* event)
{
    CBaseChildFrame::showEvent(event);
    // The exchange yields the old flag, so the split is restored on the first show only and later
    // shows keep what the user has set.
    if (!std::exchange(m_splitRestored, true))
        RestoreSplit();
}

void CPadFrame::RestoreSplit()
{
    // With a splitter 805 wide and a handle of 5, 800 are shared. A stored "300,120" gives 300 and
    // 500, with a left minimum of 120; a missing or unreadable value gives 400 each. A stored
    // width beyond the total is cut to it, and the minimum never exceeds the left width.
    const int total = m_splitter->width() - m_splitter->handleWidth();
    const QStringList stored = RegistryKey::Tarvenor("MIB").GetString(SplitValue).split(',');
    int left = total / 2;
    if (stored.size() == 2 && stored[0].toInt() > 0) {
        left = std::min(stored[0].toInt(), total);
        m_mibView->setMinimumWidth(std::clamp(stored[1].toInt(), 0, left));
    }
    m_splitter->setSizes({left, total - left});
}

bool CPadFrame::CanCloseRidIvedor()
{
    // Only the device types are asked about; the compiled pane has no say in closing.
    return m_requestsView->Files().CloseAllRequestFiles();
}

void CPadFrame::OnClose()
{
    // Clears the application's pointer only if it still refers to this frame, so that the next
    // ShowEditor() builds a new one.
    if (OpenEditor() == this)
        ZuCWinApp::Get().m_editorFrame.clear();
}

QTreeWidgetItem* CPadFrame::SelectRequestTree(const QString& fileName, const QString& requestPath)
{
    CMibTree& tree = GetRequestsTree();
    tree.setFocus();
    // Set explicitly, because the focus event that would do it may not arrive while the window is
    // inactive.
    SetActiveView(m_requestsView);
    QTreeWidgetItem* root = tree.FindRequestFileRoot(fileName);
    if (!root) {
        Prompts::Error(this, QString("Request file %1 is not in the active request file list!").arg(fileName));
        return nullptr;
    }
    root->setExpanded(true);
    QTreeWidgetItem* request = tree.WalkRequestPath(root, requestPath);
    // A path that leads nowhere falls back to the file's root, so null is returned only when the
    // file itself is not listed.
    QTreeWidgetItem* item = request ? request : root;
    tree.scrollToItem(item);
    tree.setCurrentItem(item);
    return item;
}

void CPadFrame::AddModelFiles()
{
    CCloseSheet sheet("Add Model MIB/Device Type", this);
    for (const CPadView* pane : {m_mibView, m_requestsView})
        sheet.AddPage<CTemplPage>(pane->Tree(), pane->Files());
    sheet.exec();
}

void CPadFrame::OnPrintCurrentScreen()
{
    PrintWindow(this, QString("MIB Editor [%1]").arg(Clock::Now().toString("dd-MMM-yyyy HH:mm:ss")));
}

void CPadFrame::OnPrintCurrentScreenToClipboard()
{
    CopyToClipboard(this);
}
