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
#include <zusnmp/MibTree.h>
#include <zusnmp/TrendingFolders.h>
#include <zusnmp/ZuRFormView.h>

namespace {

enum class AlarmPage { Omitted, Offered };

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
    }
    if (sheet.exec() != QDialog::Accepted)
        return std::nullopt;
    if (alarms)
        settings.m_alarmSchedule = alarms->Schedule();
    return settings;
}

/// Rows that wait for the log would otherwise be written under the old name, after the folder has left it.
void FlushChartLogs(const CAgentNode& device)
{
    if (const CAgentFrame* frame = FindAgentFrame(device)) {
        for (ZuRFormView* view : frame->GetViews())
            view->RunCommand(ViewCommand::FlushLog);
    }
}

/// `folder` is the device's place among the folders of its tree.
void RenameLogFolder(QWidget* parent, const QString& folder, const QString& oldName, const QString& newName)
{
    const QString devices = CombinePath(TrendingFolders::Root(), folder);
    const QString from = CombinePath(devices, oldName + TrendingFolders::Suffix);
    const QString to = CombinePath(devices, newName + TrendingFolders::Suffix);
    if (Files::IsPlainName(oldName + TrendingFolders::Suffix) && Files::Exists(from) && !Files::Rename(from, to)) {
        Prompts::Error(parent, QString("The folder with the logs of this device could not be renamed.\nThey remain in "
                                       "\"%1\", and new logs go to \"%2\".")
                                   .arg(from, to));
    }
}

bool EditAgent(CAgentNode& device, const AgentSheetOptions& options, QTreeWidget& tree, QTreeWidgetItem& item,
               const QString& folder, AlarmPage alarmPage)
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
    static_cast<AgentSettings&>(device) = *edited;

    item.setText(0, device.m_name);
    if (CAgentFrame* frame = FindAgentFrame(device); frame && renamed) {
        frame->setWindowTitle(device.m_name);
        SetNewSnmpTrendingDir();
    }
    return true;
}

} // namespace

bool DoPropertiesDialog_AgentNode(CAgentNode& device, const AgentSheetOptions& options, QTreeWidget& tree,
                                  QTreeWidgetItem& item)
{
    return EditAgent(device, options, tree, item, {}, AlarmPage::Offered);
}

bool DoPropertiesDialog_AgentNode(CAgentNode& device, const AgentSheetOptions& options, CMibTree& tree,
                                  QTreeWidgetItem& item)
{
    if (!EditAgent(device, options, tree, item, MibTreePaths::GetFullPath(item.parent(), '/'), AlarmPage::Omitted))
        return false;
    CMibTree::SetKind(&item, ImageOfDevice(device.m_iconKind));
    return true;
}
