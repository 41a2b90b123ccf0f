/*
 * Shows recorded logs in a chain of three panes: the current device decides which logs are listed,
 * and the current log decides what the view shows. Changes of selection drive ListLogs() and
 * ShowLog(), which can also be called directly. Item texts serve as folder names, so the path of a
 * log is rebuilt from its place in the trees. Refresh() uses the same texts to find the user's
 * choice again after the items have been replaced.
 */
#include "console/TrendingLogsFrame.h"

#include "console/DataFiles.h"
#include "console/LogView.h"

#include <platform/app/ZuCWinApp.h>
#include <platform/registry/Utility.h>
#include <platform/system/Prompts.h>
#include <platform/widgets/Icons.h>
#include <zusnmp/AgentTree.h>
#include <zusnmp/HelpTopics.h>
#include <zusnmp/StringObject.h>
#include <zusnmp/TrendingFolders.h>

#include <QHeaderView>
#include <QMdiArea>
#include <QSplitter>
#include <QToolBar>

namespace {

constexpr auto PlacementValue = "TrendingLogsPlacement";
constexpr FlagSetting ListByMonth{"MIB", "TrendingLogsByMonth", false};
constexpr QSize LogWindowSize(920, 520);
constexpr int LogTreeWidth = 220;

CAgentTree* NewTree(const QString& name, const QString& title)
{
    auto* tree = new CAgentTree;
    tree->setObjectName(name);
    tree->setSelectionMode(QAbstractItemView::SingleSelection);
    tree->setHeaderLabel(title);
    tree->setHeaderHidden(false);
    tree->header()->setStretchLastSection(true);
    return tree;
}

/// The texts down to an item: from the top level, or from below the folder of the charts.
QStringList TextsOf(const QTreeWidgetItem* item, std::optional<ItemKind> below = {})
{
    QStringList texts;
    // Without `below` the comparison always holds and the loop runs to the top level. With it, the
    // loop stops at that ancestor and leaves its text out. A null item gives an empty list.
    for (; item && CMibTree::GetKind(item) != below; item = item->parent())
        texts.prepend(item->text(0));
    return texts;
}

/// Makes current the last item that these texts lead to.
void Choose(CAgentTree& tree, const QStringList& texts)
{
    // If the path is "Site", "R1" and R1 has gone, Site becomes current. If not even the first
    // text is found, the current item stays as it is. Among siblings with the same text the first
    // one wins.
    QTreeWidgetItem* item = nullptr;
    for (const QString& text : texts) {
        const QList<QTreeWidgetItem*> children = tree.Children(item);
        const auto found = std::ranges::find(children, text, [](auto* child) { return child->text(0); });
        if (found == children.end())
            break;
        item = *found;
    }
    if (item)
        tree.setCurrentItem(item);
}

QString DeviceFolder(const QTreeWidgetItem* device)
{
    // The suffix goes on the last folder alone: "Site" with the device "R1" below it gives
    // Root()/Site/R1 followed by the suffix.
    return TrendingFolders::Root() + '/' + TextsOf(device).join('/') + TrendingFolders::Suffix;
}

QString ChartFolder(const QTreeWidgetItem* device, const QTreeWidgetItem* chart)
{
    return DeviceFolder(device) + '/' + TrendingFolders::Charts + '/' +
           TextsOf(chart, ItemKind::ChartsFolder).join('/') + TrendingFolders::Suffix;
}

} // namespace

void TrendingLogsFrame::Show()
{
    ZuCWinApp& app = ZuCWinApp::Get();
    for (QMdiSubWindow* window : app.MdiArea()->subWindowList()) {
        // A closed frame is deleted later and may still be in the list, hidden; such a frame is
        // passed over and a new one is made.
        if (auto* open = dynamic_cast<TrendingLogsFrame*>(window); open && !open->isHidden()) {
            open->Refresh();
            open->ActivateFrame();
            return;
        }
    }

    auto* frame = new TrendingLogsFrame;
    app.AddFrame(frame);
    // Without a stored placement the window gets 920 by 520, cut down to what the MDI area has
    // room for.
    if (!CUtility::RestoreWindowPlacement(*frame, PlacementValue))
        frame->resize(LogWindowSize.boundedTo(app.MdiArea()->size()));
    app.ShowFrame(frame);
}

TrendingLogsFrame::TrendingLogsFrame()
    : m_devices(NewTree("loggedDevices", "Devices")), m_logs(NewTree("logs", "Logs")), m_view(new LogView)
{
    setWindowTitle("Trending Logs");
    SetIcon(LoadIcon("chart"));
    Prompts::SetHelpTopic(this, TrendingLogsHelpTopic);

    auto* trees = new QSplitter(Qt::Vertical);
    trees->addWidget(m_devices);
    trees->addWidget(m_logs);
    // Of the height of 520, the devices get 173 and the logs 346, about one third to two thirds.
    trees->setSizes({LogWindowSize.height() / 3, LogWindowSize.height() * 2 / 3});
    auto* panes = new QSplitter;
    panes->addWidget(trees);
    panes->addWidget(m_view);
    // Extra width goes to the log view, while the trees keep theirs.
    panes->setStretchFactor(1, 1);
    panes->setSizes({LogTreeWidth, LogWindowSize.width() - LogTreeWidth});
    SetView(panes);
    CreateCommands();

    // Connected before the first Refresh(), whose choice of a device has to fill the other two
    // panes.
    connect(m_devices, &QTreeWidget::currentItemChanged, this, &TrendingLogsFrame::ListLogs);
    connect(m_logs, &QTreeWidget::currentItemChanged, this, &TrendingLogsFrame::ShowLog);
    Refresh();
}

TrendingLogsFrame::~TrendingLogsFrame()
{
    // The trees are child widgets, which the base class destroys after this class's part has gone.
    // A change of their current item during that must not call ListLogs() or ShowLog() any more.
    m_devices->disconnect(this);
    m_logs->disconnect(this);
}

void TrendingLogsFrame::OnClose()
{
    CUtility::SaveWindowPlacement(*this, PlacementValue);
}

void TrendingLogsFrame::CreateCommands()
{
    QToolBar& bar = *ToolBar();
    QAction* refresh = bar.addAction(LoadIcon("refresh"), "Refresh", this, &TrendingLogsFrame::Refresh);
    refresh->setShortcut(Qt::Key_F5);
    refresh->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    // A shortcut with this context works where its action has been added, so the frame needs the
    // action as well as the toolbar; F5 then works from the trees and the view too.
    addAction(refresh);
    QAction* stop = bar.addAction(LoadIcon("stop"), "Stop", m_view, &LogView::Stop);

    QAction* byMonth = bar.addAction(LoadIcon("table"), "By Month", this, [this](bool on) {
        ListByMonth.Set(on);
        Refresh();
    });
    byMonth->setCheckable(true);
    // Setting the check mark does not emit triggered(), so the handler above does not run while
    // the window is being built.
    byMonth->setChecked(ListByMonth.Get());

    bar.addSeparator();
    QAction* save = bar.addAction(LoadIcon("export"), "Export...", m_view, &LogView::Export);
    QAction* print = bar.addAction(LoadIcon("print"), "Print...", m_view, &LogView::Print);
    connect(m_view, &LogView::StateChanged, this, [this, stop, save, print] {
        stop->setEnabled(m_view->IsLoading());
        save->setEnabled(m_view->HasChart());
        print->setEnabled(m_view->HasChart() || m_view->HasEvents());
    });
}

void TrendingLogsFrame::Refresh()
{
    // Both paths are taken as texts first, because ListDevices() deletes the items.
    const QStringList device = TextsOf(m_devices->currentItem());
    const QStringList log = TextsOf(m_logs->currentItem());
    ListDevices();
    Choose(*m_devices, device);
    // Falls back to the first device if nothing of the old path is left.
    if (!m_devices->currentItem())
        m_devices->setCurrentItem(m_devices->topLevelItem(0));
    // Has to follow the choice of the device, which fills the log tree through ListLogs().
    Choose(*m_logs, log);
    if (QTreeWidgetItem* item = m_logs->currentItem())
        item->setExpanded(true);
}

void TrendingLogsFrame::ListDevices()
{
    // Clearing the current item first lets the connected slots run while the items still exist,
    // not in the middle of clear().
    m_devices->setCurrentItem(nullptr);
    m_devices->clear();
    m_devices->LoadLoggedAgents(nullptr, TrendingFolders::Root());
    m_devices->expandAll();
    // Called directly as well, since no signal comes if no device was current before.
    ListLogs();
}

void TrendingLogsFrame::ListLogs()
{
    m_logs->setCurrentItem(nullptr);
    m_logs->clear();
    // A row that is no device, such as a folder above devices, leaves the log tree empty.
    if (const QTreeWidgetItem* device = m_devices->currentItem(); CMibTree::IsKind(device, ItemKind::Device)) {
        m_logs->SetChartLogs(ListByMonth.Get() ? CAgentTree::ChartLogs::ByMonth : CAgentTree::ChartLogs::ByDay);
        m_logs->LoadLogTree(DeviceFolder(device));
        for (QTreeWidgetItem* branch : m_logs->Children(m_logs->topLevelItem(0)))
            branch->setExpanded(CMibTree::IsKind(branch, ItemKind::ChartsFolder));
    }
    // As in ListDevices(), the signal may not have come, and the hint depends on whether there are
    // devices now.
    ShowLog();
}

void TrendingLogsFrame::ShowLog()
{
    const QTreeWidgetItem* device = m_devices->currentItem();
    const QTreeWidgetItem* log = m_logs->currentItem();
    const auto* name = CMibTree::Data<CStringObject>(log);
    // A row that carries no CStringObject names no log, so it gets the hint like an empty
    // selection.
    if (!device || !name) {
        m_view->ShowHint(
            m_devices->topLevelItemCount() > 0
                ? "Choose a device, and then one of its logs."
                : "Nothing has been recorded yet. Recording is turned on in a running chart's Tools menu.");
        return;
    }

    const QString title = QString("%1: %2, %3").arg(device->text(0), log->parent()->text(0).trimmed(), log->text(0));
    // A chart's log is a set of data files in the chart's own folder, found by name; an event log
    // is one file directly in the device's folder.
    if (CMibTree::IsKind(log->parent(), ItemKind::Chart))
        m_view->ShowChart(title, ListDataFiles(ChartFolder(device, log->parent()), name->m_text));
    else
        m_view->ShowEvents(title, DeviceFolder(device) + '/' + name->m_text);
}
