// The sheet "Network Device Properties".

#include "core/AgentFiles.h"
#include "core/Paths.h"
#include "devicetree/properties/Agent1Page.h"
#include "devicetree/properties/Agent2Page.h"
#include "devicetree/properties/CollectDatesPage.h"
#include "mib/tree/MibTreePaths.h"

#include <platform/app/SchedulePage.h>
#include <platform/system/Files.h>
#include <platform/system/Prompts.h>
#include <zusnmp/AgentFrame.h>
#include <zusnmp/AgentItems.h>
#include <zusnmp/HelpTopics.h>
#include <zusnmp/MibTree.h>
#include <zusnmp/TrendingFolders.h>
#include <zusnmp/ZuRFormView.h>

#include <functional>

namespace {

// With the page omitted, the alarm schedule leaves the sheet with the value it came in with.
enum class AlarmPage { Omitted, Offered };

/// Where among the children of a parent (null for the top level) a device of that name belongs.
using PlaceOfName = std::function<int(const QTreeWidgetItem* parent, const QString& name)>;

// Appends the item and then everything below it, each parent ahead of its children.
void CollectBranch(QTreeWidgetItem& item, QList<QTreeWidgetItem*>& branch)
{
    branch << &item;
    for (int index = 0; index < item.childCount(); ++index)
        CollectBranch(*item.child(index), branch);
}

/// Puts a renamed item at the place of its new name. What was open, selected or current in its branch stays so,
/// since the tree forgets that of an item that leaves it.
void MoveToPlaceOfName(QTreeWidget& tree, QTreeWidgetItem& item, const PlaceOfName& placeOf)
{
    QList<QTreeWidgetItem*> branch;
    CollectBranch(item, branch);
    // Null when the current item lies outside the branch; the current item is then not set again.
    QTreeWidgetItem* current = branch.contains(tree.currentItem()) ? tree.currentItem() : nullptr;
    QList<QTreeWidgetItem*> open, selected;
    for (QTreeWidgetItem* branchItem : branch) {
        if (branchItem->isExpanded())
            open << branchItem;
        if (branchItem->isSelected())
            selected << branchItem;
    }

    QTreeWidgetItem* parent = item.parent();
    QTreeWidgetItem& holder = parent ? *parent : *tree.invisibleRootItem();
    // takeChild hands the item over without deleting it, and it belongs to no tree until
    // insertChild takes it back. The state of the branch must have been read before this.
    holder.takeChild(holder.indexOfChild(&item));
    // The place is asked for only now that the item is out, so the index counts the siblings
    // alone. When "alpha" of "alpha, delta, kilo" becomes "golf", the siblings are "delta, kilo"
    // and the place is 1, between them.
    holder.insertChild(placeOf(parent, item.text(0)), &item);

    for (QTreeWidgetItem* branchItem : open)
        branchItem->setExpanded(true);
    // Setting the current item can change the selection too, so the selected items are restored
    // after it.
    if (current)
        tree.setCurrentItem(current);
    for (QTreeWidgetItem* branchItem : selected)
        branchItem->setSelected(true);
}

// Works on its own copy of the settings. The pages hold references into that copy, so a cancelled
// sheet leaves the device untouched, whatever the pages have written.
std::optional<AgentSettings> RunSheet(AgentSettings settings, const AgentSheetOptions& options, QTreeWidget& tree,
                                      const QTreeWidgetItem& item, AlarmPage alarmPage)
{
    PropertySheet sheet("Network Device Properties", &tree);
    sheet.AddPage<CAgent1Page>(settings, options, item);
    sheet.AddPage<CAgent2Page>(settings)->setEnabled(options.editable);
    sheet.AddPage<CCollectDatesPage>(settings.m_loggingSchedule)->setEnabled(options.editable);
    CSchedulePage* alarms = nullptr;
    if (alarmPage == AlarmPage::Offered) {
        alarms = sheet.AddPage<CSchedulePage>("Alarm Schedule", "Schedule SNMP Alarms:", settings.m_alarmSchedule);
        alarms->setEnabled(options.editable);
        alarms->SetHelpTopic(NotificationHelpTopic);
    }
    if (sheet.exec() != QDialog::Accepted)
        return std::nullopt;
    // The other pages write through their references when they are applied, whereas this one has
    // to be asked for its schedule.
    if (alarms)
        settings.m_alarmSchedule = alarms->Schedule();
    return settings;
}

/// Rows that wait for the log would otherwise be written under the old name, after the folder has left it.
void FlushChartLogs(const CAgentNode& device)
{
    // The frame is found by the device's name and address, so this must run before the device
    // takes over its new settings. A device without a window has no views to flush.
    if (const CAgentFrame* frame = FindAgentFrame(device)) {
        for (ZuRFormView* view : frame->GetViews())
            view->RunCommand(ViewCommand::FlushLog);
    }
}

/// `folder` is the device's place among the folders of its tree.
void RenameLogFolder(QWidget* parent, const QString& folder, const QString& oldName, const QString& newName)
{
    const QString devices = CombinePath(TrendingFolders::Root(), folder);
    // A device "router" in the folder "site" has its logs in the root's subfolder "site", in a
    // folder named "router" plus the suffix.
    const QString from = CombinePath(devices, oldName + TrendingFolders::Suffix);
    const QString to = CombinePath(devices, newName + TrendingFolders::Suffix);
    // A device without a log folder has nothing to rename, and an old name that is no plain file
    // name is not used as a path; both pass without a message. A failed rename is reported but
    // does not undo the new name of the device.
    if (Files::IsPlainName(oldName + TrendingFolders::Suffix) && Files::Exists(from) && !Files::Rename(from, to)) {
        Prompts::Error(parent, QString("The folder with the logs of this device could not be renamed.\nThey remain in "
                                       "\"%1\", and new logs go to \"%2\".")
                                   .arg(from, to));
    }
}

// Runs the sheet and carries its result over in a fixed order. What needs the old name (flushing
// and renaming the logs) comes before the settings are assigned, and what shows the new name (the
// item, the window title, the charts) comes after.
bool EditAgent(CAgentNode& device, const AgentSheetOptions& options, QTreeWidget& tree, QTreeWidgetItem& item,
               const QString& folder, AlarmPage alarmPage, const PlaceOfName& placeOf)
{
    std::optional<AgentSettings> edited = RunSheet(device, options, tree, item, alarmPage);
    if (!edited)
        return false;

    // A look-up may have ended while the sheet was open.
    edited->m_numericAddress = device.m_numericAddress;

    // A new device has no logs; any under its provisional name are another's.
    const bool renamed = !options.newDevice && !device.m_name.isEmpty() && device.m_name != edited->m_name;
    if (renamed) {
        FlushChartLogs(device);
        RenameLogFolder(&tree, folder, device.m_name, edited->m_name);
    }
    // Overwrites only the AgentSettings part; the members that CAgentNode itself adds keep their
    // values.
    static_cast<AgentSettings&>(device) = *edited;

    // Compared with the item's text, not with the old name, so that a new device also moves from
    // the place of its provisional name.
    if (item.text(0) != device.m_name) {
        item.setText(0, device.m_name);
        MoveToPlaceOfName(tree, item, placeOf);
    }
    // The device has its new name and address by now, and the search goes by these.
    if (CAgentFrame* frame = FindAgentFrame(device); frame && renamed) {
        frame->setWindowTitle(device.m_name);
        // The log folder may have moved, so the charts in the open windows have to update theirs.
        SetNewSnmpTrendingDir();
    }
    return true;
}

} // namespace

bool DoPropertiesDialog_AgentNode(CAgentNode& device, const AgentSheetOptions& options, QTreeWidget& tree,
                                  QTreeWidgetItem& item)
{
    const PlaceOfName placeOf = [&tree](const QTreeWidgetItem* parent, const QString& name) {
        return GetABCPosition(parent ? *parent : *tree.invisibleRootItem(), name, false);
    };
    // The empty folder means that the log folders of these devices lie directly below the trending
    // root, whatever item holds the device.
    return EditAgent(device, options, tree, item, {}, AlarmPage::Offered, placeOf);
}

bool DoPropertiesDialog_AgentNode(CAgentNode& device, const AgentSheetOptions& options, CMibTree& tree,
                                  QTreeWidgetItem& item)
{
    const PlaceOfName placeOf = [&tree](const QTreeWidgetItem* parent, const QString& name) {
        return tree.GetABCPosition(parent, name, false);
    };
    // Here the log folders are nested as the tree is, so the names of the parent items, joined by
    // slashes, lead to the device's folder.
    if (!EditAgent(device, options, tree, item, MibTreePaths::GetFullPath(item.parent(), '/'), AlarmPage::Omitted,
                   placeOf))
        return false;
    CMibTree::SetKind(&item, ImageOfDevice(device.m_iconKind));
    return true;
}
