/*
 * Builds the tree of log folders from disk, labels each node with its size, and erases logs by
 * age. Scan() descends from the root through grouping folders to devices, and below each device
 * through its chart folders to charts. Sizes travel the other way: the leaves count their files,
 * and each parent adds up its children, so children must be current before UpdateFolderSize() runs
 * on their parent.
 */
#include "charts/logs/LogTreeItem.h"

#include "core/Paths.h"
#include "model/logs/LogErasure.h"
#include "ui/PngImageList.h"

#include <zusnmp/TrendingFolders.h>

namespace {

constexpr int LogManagerStrip = 7939;
constexpr qint64 Kilobyte = 1024;

QString Kilobytes(qint64 bytes)
{
    return QString::number(static_cast<double>(bytes) / Kilobyte, 'f', 1);
}

} // namespace

LogTreeItem::LogTreeItem(LogTreeItem* parent, Kind kind, QString name, QString folder)
    : QTreeWidgetItem(parent), m_kind(kind), m_name(std::move(name)), m_folder(std::move(folder))
{
    // Loaded with the first node and shared by the later ones.
    static const QList<QIcon> images = LoadPngImageList(LogManagerStrip);
    setIcon(0, images.value(static_cast<int>(kind)));
}

LogTreeItem* LogTreeItem::ScanTrendingRoot()
{
    auto* root = new LogTreeItem(nullptr, Kind::Root, "SNMP Trending Data", TrendingFolders::Root());
    root->Scan(Kind::Device);
    return root;
}

// Fills in the node and everything below it. `leaf` is the kind that the folders with the suffix
// get, and matters only for the root and grouping folders: a device always looks for charts.
void LogTreeItem::Scan(Kind leaf)
{
    if (m_kind == Kind::Chart)
        return ShowChartFiles();
    // The event logs lie in the device's own folder, so their node has the same path as its
    // parent.
    if (m_kind == Kind::Device) {
        (new LogTreeItem(this, Kind::EventLogs, "Event Logs", m_folder))->ShowEventLogs();
        ScanFolders(CombinePath(m_folder, TrendingFolders::Charts), Kind::Chart);
    } else {
        ScanFolders(m_folder, leaf);
    }
    UpdateFolderSize();
}

void LogTreeItem::ScanFolders(const QString& folder, Kind leaf)
{
    for (const QString& name : TrendingFolders::SubFolders(folder)) {
        // A name without the suffix is a grouping folder. It passes `leaf` on, so devices or
        // charts are found at any depth.
        const Kind kind = name.endsWith(TrendingFolders::Suffix) ? leaf : Kind::Folder;
        (new LogTreeItem(this, kind, TrendingFolders::DisplayName(name), CombinePath(folder, name)))->Scan(leaf);
    }
}

// EraseBelow() refreshes this node and those under it. The ancestors are then summed again from
// the nearest one up to the root, as each relies on the total below it.
QStringList LogTreeItem::Erase(const Scope& scope, int daysKept)
{
    QStringList failed = EraseBelow(scope, daysKept);
    for (QTreeWidgetItem* ancestor = parent(); ancestor; ancestor = ancestor->parent())
        static_cast<LogTreeItem*>(ancestor)->UpdateFolderSize();
    return failed;
}

QStringList LogTreeItem::EraseBelow(const Scope& scope, int daysKept)
{
    QStringList failed;
    // Event logs and charts are the leaves that delete files; other nodes pass the call on and
    // collect the failures. A chart outside the scope keeps its text.
    if (m_kind == Kind::EventLogs) {
        if (scope.eventLogs)
            failed = EraseLogs(m_folder, LogFiles::EventLogs, daysKept);
        ShowEventLogs();
    } else if (m_kind != Kind::Chart) {
        for (LogTreeItem* child : Children())
            failed += child->EraseBelow(scope, daysKept);
        UpdateFolderSize();
    } else if (scope.trending) {
        failed = EraseLogs(m_folder, LogFiles::Trending, daysKept);
        ShowChartFilesLeft();
    }
    return failed;
}

QList<LogTreeItem*> LogTreeItem::Children() const
{
    QList<LogTreeItem*> children;
    for (int index = 0; index < childCount(); ++index)
        children << static_cast<LogTreeItem*>(child(index));
    return children;
}

void LogTreeItem::ShowEventLogs()
{
    const LogTally logs = CountLogs(m_folder, LogFiles::EventLogs);
    // Whole kilobytes go into the totals, while the text has a decimal: 1536 bytes show as 1.5 but
    // add 1 to the parent.
    m_kilobytes = logs.bytes / Kilobyte;
    setText(0, QString("Event Logs: %1 KBytes in %2 logs").arg(Kilobytes(logs.bytes)).arg(logs.count));
}

void LogTreeItem::ShowChartFiles()
{
    const LogTally all = CountLogs(m_folder, LogFiles::Trending);
    // The raw files are among those counted in `all`, so the difference gives the processed ones.
    const LogTally raw = CountLogs(m_folder, LogFiles::RawTrending);
    m_kilobytes = all.bytes / Kilobyte;
    setText(0, QString("%1: %2 KBytes in %3 raw files, %4 KBytes in %5  processed files")
                   .arg(m_name, Kilobytes(raw.bytes), QString::number(raw.count), Kilobytes(all.bytes - raw.bytes),
                        QString::number(all.count - raw.count)));
}

void LogTreeItem::ShowChartFilesLeft()
{
    const LogTally left = CountLogs(m_folder, LogFiles::Trending);
    m_kilobytes = left.bytes / Kilobyte;
    setText(0, QString("%1: %2 KBytes in %3 files").arg(m_name, Kilobytes(left.bytes), QString::number(left.count)));
}

void LogTreeItem::UpdateFolderSize()
{
    m_kilobytes = 0;
    for (const LogTreeItem* child : Children())
        m_kilobytes += child->m_kilobytes;
    setText(0, QString("%1: %2 KBytes").arg(m_name, QString::number(m_kilobytes)));
}
