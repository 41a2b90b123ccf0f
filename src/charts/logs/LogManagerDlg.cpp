/*
 * Shows the tree of trending logs and offers erase commands in a context menu. A right click
 * selects the node and picks the commands for its kind; the chosen one asks for the days to keep,
 * then for a confirmation, and only then has the node erase its logs. The tree is scanned once, in
 * the constructor, and afterwards the nodes refresh their own texts.
 */
#include "charts/logs/LogManagerDlg.h"

#include "charts/logs/LogEraseDlg.h"
#include "charts/logs/LogTreeItem.h"
#include "ui_LogManagerDlg.h"

#include <platform/registry/Utility.h>
#include <platform/system/Prompts.h>
#include <zusnmp/HelpTopics.h>

#include <QMenu>

// What sets one erase command apart: its texts and the logs it covers. Only keepQuestion has a %1,
// which takes the number of days.
struct EraseCommand {
    const char* menuText;
    const char* title;
    const char* keepQuestion;
    const char* allQuestion;
    LogTreeItem::Scope scope;
};

namespace {

constexpr auto PlacementSetting = "LogManagerPlacement";

constexpr EraseCommand EraseAll{
    "  Erase all logs...",
    "Erase All",
    "Event logs and trending data will be kept for the last %1 days.\nAll other data will be erased!",
    "All event logs and trending data will be erased!",
    {.eventLogs = true, .trending = true}};
constexpr EraseCommand EraseEventLogs{
    "  Erase event logs...",
    "Erase Event Logs",
    "Event logs will be kept for the last %1 days.\nAll other event logs will be erased!",
    "All event logs will be erased!",
    {.eventLogs = true}};
constexpr EraseCommand EraseTrendingData{
    "  Erase trending data...",
    "Erase Raw and Processed Trending Data",
    "Trending data will be kept for the last %1 days.\nAll other trending data will be erased!",
    "All trending data will be erased!",
    {.trending = true}};

QList<const EraseCommand*> CommandsOf(LogTreeItem::Kind kind)
{
    using enum LogTreeItem::Kind;
    // These nodes can have both event logs and charts below them. An event log node gets only its
    // own command, and the remaining kinds, Folder and Chart, get the one for trending data.
    if (kind == Root || kind == Device)
        return {&EraseAll, &EraseEventLogs, &EraseTrendingData};
    return {kind == EventLogs ? &EraseEventLogs : &EraseTrendingData};
}

} // namespace

CLogManagerDlg::CLogManagerDlg(QWidget* parent) : QDialog(parent)
{
    Ui::LogManagerDlg ui;
    ui.setupUi(this);
    m_Tree = ui.tree;
    // Set before the placement is restored, so that a stored size cannot make the window smaller
    // than its design.
    setMinimumSize(size());
    CUtility::RestoreWindowPlacement(*this, PlacementSetting);
    Prompts::SetHelpTopic(this, TrendingLogsHelpTopic);

    m_Tree->addTopLevelItem(LogTreeItem::ScanTrendingRoot());
    m_Tree->topLevelItem(0)->setExpanded(true);
    connect(m_Tree, &QWidget::customContextMenuRequested, this, &CLogManagerDlg::ShowMenu);
}

void CLogManagerDlg::done(int result)
{
    // Accepting, rejecting and closing the dialog all come through here, so the placement is saved
    // in each case.
    CUtility::SaveWindowPlacement(*this, PlacementSetting);
    QDialog::done(result);
}

void CLogManagerDlg::ShowMenu(QPoint position)
{
    // Null where the click hit no node. The cast holds because the tree is filled with LogTreeItem
    // nodes only.
    auto* node = static_cast<LogTreeItem*>(m_Tree->itemAt(position));
    if (!node)
        return;
    m_Tree->setCurrentItem(node);
    QMenu menu(this);
    for (const EraseCommand* command : CommandsOf(node->GetKind()))
        menu.addAction(command->menuText, this, [this, node, command] { Erase(*node, *command); });
    menu.exec(m_Tree->viewport()->mapToGlobal(position));
}

void CLogManagerDlg::Erase(LogTreeItem& node, const EraseCommand& command)
{
    CLogEraseDlg dialog(command.title, this);
    if (dialog.exec() != Accepted)
        return;
    const int days = dialog.DaysKept();
    // 0 days means that nothing is kept, so it needs the question without a number.
    const QString question = days > 0 ? QString(command.keepQuestion).arg(days) : command.allQuestion;
    if (Prompts::Message(this, QMessageBox::Warning, question, QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes)
        return;

    const QStringList failed = node.Erase(command.scope, days);
    if (!failed.isEmpty())
        Prompts::Error(this,
                       QString("%1 file(s) could not be erased, among them\n%2").arg(failed.size()).arg(failed[0]));
}
