// The device-tree file, which holds devices in folders: the console's devices written to one, and read from one.

#include "console/DeviceTree.h"

#include <platform/system/Files.h>
#include <platform/system/Prompts.h>
#include <zusnmp/AgentItems.h>
#include <zusnmp/AgentNode.h>
#include <zusnmp/AgentTree.h>
#include <zusnmp/Agents.h>
#include <zusnmp/DeviceTree.h>
#include <zusnmp/Documents.h>

// Builds a temporary tree of copies and has that written. Every child of the root must be a
// device, as its node is used without a check.
bool DeviceTree::SaveToFile(const QString& path)
{
    CAgentTree file(this);
    for (int index = 0; index < m_root->childCount(); ++index) {
        const CAgentNode& device = *GetAgentOfItem(m_root->child(index));
        auto copy = std::make_shared<CAgentNode>(device);
        // Set on the copy, so that saving does not alter the running device's own start option.
        copy->m_openAtStart = GetSnmpAgentFrame(device.m_id) != nullptr;
        file.Insert(nullptr, std::move(copy));
    }
    if (file.SaveAgentsToFile(path))
        return true;
    Prompts::Error(this, Files::WithWriteError(QString("The device tree could not be saved to\n%1").arg(path), path));
    return false;
}

void DeviceTree::LoadFromFile(const QString& path)
{
    // A file that cannot be read is reported by the loader.
    CAgentTree file(this);
    const std::unique_ptr<CompoundFile> document = OpenDoc(path);
    // Only a file that could not be opened ends here. One that was opened goes on even if loading
    // failed, so that the devices it did yield are added and an empty result is told.
    if (!file.LoadAgents(nullptr, document.get()) && !document)
        return;

    int devices = 0;
    QStringList leftOut;
    for (QTreeWidgetItemIterator loaded(&file); *loaded; ++loaded) {
        // The iterator visits nested items as well; an item without a device node is a folder, and
        // only its contents are taken over.
        const CAgentNode* device = CMibTree::Data<CAgentNode>(*loaded);
        if (!device)
            continue;
        // Counted before the adding, so a file whose devices all fail to get an id is not also
        // reported as holding none.
        ++devices;
        QTreeWidgetItem* item = OnTreeAgent_AddAgent(*this, *device);
        if (!item) {
            leftOut << device->m_name;
            continue;
        }
        const bool open = file.AgentsToOpen().contains(*loaded);
        // The id is that of the new item, which need not be the one in the file.
        SaveAgentToRegistry(GetAgentOfItem(item)->m_id, open);
        if (open && OnTreeAgent_OpenAgent(*this, *item, true))
            item->setExpanded(true);
    }
    if (devices == 0)
        Prompts::Information(this, QString("The device tree\n%1\nholds no device.").arg(path));
    if (!leftOut.isEmpty())
        Prompts::Error(this, "No device id is free for these devices of the device tree:\n" + leftOut.join('\n'));
}
