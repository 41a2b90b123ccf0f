#include <zusnmp/AgentItems.h>
#include <zusnmp/AgentTree.h>

#include "core/Dates.h"
#include "core/NameRules.h"
#include "core/Paths.h"

#include <platform/system/Files.h>
#include <zusnmp/AgentNode.h>
#include <zusnmp/StringObject.h>
#include <zusnmp/TrendingFolders.h>

#include <QFileInfo>

#include <algorithm>

using TrendingFolders::DisplayName;

namespace {

/// The days, oldest first, for which a folder has a file with that extension.
QStringList LoggedDays(const QString& folder, const QString& extension)
{
    QStringList days = Files::ListFiles(folder, R"(????-??-??)" + extension);
    for (QString& day : days)
        day.chop(extension.size());
    return days;
}

bool IsGroup(const QString& folderName)
{
    return !folderName.endsWith(TrendingFolders::Suffix);
}

/// Where an entry of that text belongs among `siblings`: groups first, each kind in the one order of names. The tree's
/// own order would leave them as the folders are listed on disk, since it compares only items with a record.
int PlaceAmong(const QList<QTreeWidgetItem*>& siblings, const QString& text, bool isGroup)
{
    const auto comesAfter = [&](const QTreeWidgetItem* sibling) {
        const bool siblingIsGroup = CMibTree::IsKind(sibling, ItemKind::Folder);
        return siblingIsGroup == isGroup ? NameSortsBefore(text, sibling->text(0)) : isGroup;
    };
    return static_cast<int>(std::ranges::find_if(siblings, comesAfter) - siblings.begin());
}

} // namespace

void CAgentTree::LoadLogTree(const QString& deviceFolder)
{
    // The top item stands for the device, and keeps the folder in place of an address.
    const CAgentNode* shown = Data<CAgentNode>(topLevelItem(0));
    const QString folder = deviceFolder.isEmpty() && shown ? shown->m_address : deviceFolder;
    if (folder.isEmpty() || (shown && shown->m_address == deviceFolder))
        return;

    ClearAgentTree();
    const QString name = DisplayName(QFileInfo(Files::ToNative(folder)).fileName());
    Item* device = Insert(ItemKind::Device, nullptr, name);
    SetItemData(device, std::make_shared<CAgentNode>(name, folder));
    InitLogTree(device, folder);
    device->setExpanded(true);
}

void CAgentTree::ReloadLogTree()
{
    if (const CAgentNode* shown = Data<CAgentNode>(topLevelItem(0))) {
        RemoveAllChidren(topLevelItem(0));
        InitLogTree(topLevelItem(0), shown->m_address);
        topLevelItem(0)->setExpanded(true);
    }
}

void CAgentTree::InitLogTree(Item* device, const QString& folder)
{
    const QString extension = ".HST";
    Item* history = Insert(ItemKind::EventHistory, device, " Event History");
    for (const QString& day : LoggedDays(folder, extension))
        InsertLog(history, FormatDayName(day), day + extension);
    LoadCharts(Insert(ItemKind::ChartsFolder, device, "Charts"), CombinePath(folder, TrendingFolders::Charts));
}

void CAgentTree::InsertLog(Item* parent, const std::optional<QString>& text, const QString& name)
{
    if (text)
        SetItemData(InsertLeaf(ItemKind::Log, parent, *text), std::make_shared<CStringObject>(name));
}

void CAgentTree::LoadCharts(Item* parent, const QString& folder)
{
    for (const QString& name : TrendingFolders::SubFolders(folder)) {
        const QString text = DisplayName(name);
        const ItemKind kind = IsGroup(name) ? ItemKind::Folder : ItemKind::Chart;
        Item* item = Insert(kind, parent, text, PlaceAmong(Children(parent), text, IsGroup(name)));
        if (IsGroup(name))
            LoadCharts(item, CombinePath(folder, name));
        else if (m_chartLogs == ChartLogs::ByMonth)
            AddChartMonths(item, CombinePath(folder, name));
        else if (m_chartLogs == ChartLogs::ByDay)
            AddChartLogs(item, CombinePath(folder, name));
        else
            ItemHasNoChildren(item);
    }
}

void CAgentTree::AddChartLogs(Item* chart, const QString& folder)
{
    for (const QString& day : LoggedDays(folder, ".CHT"))
        InsertLog(chart, FormatDayName(day), day);
}

void CAgentTree::AddChartMonths(Item* chart, const QString& folder)
{
    QStringList months;
    for (const QString& day : LoggedDays(folder, ".CHT"))
        months << day.section('-', 0, -2);
    months.removeDuplicates();
    for (const QString& month : months)
        InsertLog(chart, FormatMonthName(month), month);
}

void CAgentTree::LoadLoggedAgents(Item* parent, const QString& folder)
{
    for (const QString& name : TrendingFolders::SubFolders(folder)) {
        const int position = PlaceAmong(Children(parent), DisplayName(name), IsGroup(name));
        if (IsGroup(name))
            LoadLoggedAgents(Insert(ItemKind::Folder, parent, name, position), CombinePath(folder, name));
        else
            InsertLeaf(ItemKind::Device, parent, DisplayName(name), position);
    }
}
