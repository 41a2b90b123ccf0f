/*
 * Fills an empty device tree with one local device, opens it and runs two of its requests by the
 * same Activate call that serves the user's clicks.
 */
#include "console/Demo.h"

#include "console/DeviceTree.h"

#include <zusnmp/AgentFrame.h>
#include <zusnmp/DeviceTree.h>
#include <zusnmp/SnmpDevice.h>

#include <QHostAddress>

namespace {

void RunRequest(DeviceTree& tree, const QString& folder, const QString& name)
{
    // A request's name may occur in several folders, so the parent's text decides. The search
    // covers the whole tree, which holds just the demo device here.
    for (QTreeWidgetItem* item : tree.findItems(name, Qt::MatchRecursive)) {
        if (item->parent() && item->parent()->text(0) == folder) {
            tree.setCurrentItem(item);
            tree.Activate(*item);
        }
    }
}

} // namespace

void OpenDemoDevice(DeviceTree& tree)
{
    if (tree.Root().childCount() > 0)
        return;
    const CSnmpDevice local{
        .Address = QHostAddress(QHostAddress::LocalHost).toIPv4Address(),
        .SysName = "This computer",
        .Description = "The agent that was started for the demonstration",
        .Credential = {.SnmpVer = SnmpVersion::V2c, .Community = qEnvironmentVariable("TARVENOR_DEMO_COMMUNITY")},
    };
    if (QTreeWidgetItem* device = OnTreeAgent_AddDiscoveredAgent(tree, local)) {
        // The device must be open before its requests are looked up, since they are listed only
        // below an open device.
        tree.Activate(*device);
        for (CAgentFrame* frame : GetAgentFrames())
            frame->showMaximized();
        RunRequest(tree, "Lists", "System");
        RunRequest(tree, "Tables", "Interfaces");
    }
}
