// The commands on a device in the console's tree, and the console's questions about one.

#include "charts/logs/LogManagerDlg.h"
#include "core/AgentStore.h"
#include "core/DiscoverySettings.h"
#include "core/NameRules.h"
#include "core/OpenDevices.h"
#include "devicetree/RequestProperties.h"
#include "ui/AgentTreeItems.h"

#include <platform/app/ZuCWinApp.h>
#include <platform/widgets/Icons.h>
#include <zusnmp/AgentFrame.h>
#include <zusnmp/AgentItems.h>
#include <zusnmp/DeviceTree.h>
#include <zusnmp/SnmpDevice.h>

#include <QMenu>
#include <QTreeWidget>

namespace {

constexpr auto NewName = "New device";

/// A device with an id and a name of its own, not yet in the store. Null when no id is free.
std::shared_ptr<CAgentNode> NewAgent(const QString& name)
{
    const AgentId id = NextAgentId();
    if (id == NoAgentId)
        return nullptr;
    // The name is made unique among the entries under the SNMP root, so the device may end up with
    // another name than the one asked for.
    auto device = std::make_shared<CAgentNode>(GetUniqueName(*GetSnmpRoot(), name));
    device->m_id = id;
    return device;
}

/// Lists a new device and selects its item, which it gives.
QTreeWidgetItem* AddToTree(QTreeWidget& tree, const std::shared_ptr<CAgentNode>& device)
{
    AgentMap[device->m_id] = device;
    QTreeWidgetItem* item = InsertAgentItem(*device);
    tree.setCurrentItem(item);
    return item;
}

/// The same, storing the device.
QTreeWidgetItem* AddToStore(QTreeWidget& tree, const std::shared_ptr<CAgentNode>& device)
{
    // Only this path writes the record to the settings. OnTreeAgent_AddAgent() calls AddToTree()
    // directly and so lists a device without storing it.
    SaveAgentNode(*device);
    return AddToTree(tree, device);
}

// Falls back to SNMPv1 for a number above 10: 11 becomes V1, while 10 passes unchanged.
SnmpVersion KnownVersion(SnmpVersion version)
{
    constexpr quint16 HighestSetting = 10;
    return static_cast<quint16>(version) > HighestSetting ? SnmpVersion::V1 : version;
}

// The item must be a device's, as its record is used unchecked. The actions refer to the caller's
// tree, item and confirmDelete, so the menu has to run while these exist.
void FillDeviceMenu(QMenu& menu, QTreeWidget& tree, QTreeWidgetItem& item, const std::function<bool()>& confirmDelete)
{
    QAction* close = menu.addAction("&Close device", [&] { OnTreeAgent_Close(item); });
    close->setEnabled(FindOpenAgent(GetAgentOfItem(&item)->m_id) != nullptr);
    menu.addAction(LoadIcon("properties"), "Device &Properties...", [&] { OnTreeAgent_Properties(tree, item); });
    menu.addAction(LoadIcon("delete"), "&Delete device", [&] {
        // A successful deletion destroys the item, so nothing may use it once the menu has
        // returned.
        if (confirmDelete())
            OnTreeAgent_Delete(item);
    });
}

// Climbs from a request's item to the device that holds it. The item must lie at or below a
// device, because nothing else ends the loop.
const CAgentNode& AgentAbove(const QTreeWidgetItem* item)
{
    while (!GetAgentOfItem(item))
        item = item->parent();
    return *GetAgentOfItem(item);
}

} // namespace

CAgentFrame* GetSnmpAgentFrame(quint32 id)
{
    // The cast keeps the low 16 bits, so the tag 0x10005 and the bare id 5 find the same device.
    const CAgentNode* device = FindAgent(static_cast<AgentId>(id));
    return device ? FindAgentFrame(*device) : nullptr;
}

std::optional<CSnmpAgentDescription> GetSnmpAgentDescription(quint32 id)
{
    const CAgentNode* device = FindAgent(static_cast<AgentId>(id));
    if (!device)
        return std::nullopt;
    // For an SNMPv3 device the community given here is the context name.
    return CSnmpAgentDescription{device->m_name, device->m_comment, device->m_community, device->m_address};
}

// Nothing is stored until the dialog is accepted. On cancel the provisional item and the record
// are dropped, and the result is null, as it is when no id is free.
QTreeWidgetItem* OnTreeAgent_NewAgent(QTreeWidget& tree)
{
    const std::shared_ptr<CAgentNode> device = NewAgent(NewName);
    if (!device)
        return nullptr;
    device->m_snmpVersion = static_cast<SnmpVersion>(Settings::DefaultSnmpVersion.Get());

    // The dialog needs an item to work on. Deleting a tree item also takes it out of its tree, so
    // the owning pointer cleans up on every way out.
    std::unique_ptr<QTreeWidgetItem> provisional(InsertAgentItem(*device));
    if (!DoPropertiesDialog_AgentNode(*device, {.newDevice = true}, tree, *provisional))
        return nullptr;

    // The name that the user chose has a place of its own.
    provisional.reset();
    return AddToStore(tree, device);
}

QTreeWidgetItem* OnTreeAgent_AddDiscoveredAgent(QTreeWidget& tree, const CSnmpDevice& found)
{
    const QString address = Ipv4ToString(found.Address);
    const QString name = ToValidName(found.SysName).trimmed();
    // The name comes from the network: one that is empty after cleaning and trimming gives way to
    // the address.
    const std::shared_ptr<CAgentNode> device = NewAgent(name.isEmpty() ? address : name);
    if (!device)
        return nullptr;
    device->m_numericAddress = found.Address;
    device->m_address = address;
    device->m_comment = found.Description;
    device->m_snmpVersion = KnownVersion(found.Credential.SnmpVer);
    device->m_community = found.Credential.Community;
    device->m_v3 = found.Credential.V3;
    device->m_deviceType = DiscoverySettings::DeviceType.Get();

    return AddToStore(tree, device);
}

// Lists a copy of the device's settings under a new id and a unique name, without saving it. The
// name falls back to the address, then to NewName.
QTreeWidgetItem* OnTreeAgent_AddAgent(QTreeWidget& tree, const CAgentNode& device)
{
    // The name becomes that of a folder of logs.
    QString name = ToValidName(device.m_name);
    if (name.isEmpty())
        name = ToValidName(device.m_address);
    const std::shared_ptr<CAgentNode> added = NewAgent(name.isEmpty() ? NewName : name);
    if (!added)
        return nullptr;
    // The assignment takes over all AgentSettings, the name among them, so the unique name is kept
    // aside and put back. The id and the host word are not settings: the new id survives, and the
    // host word is copied by hand.
    const QString uniqueName = added->m_name;
    *added = device;
    added->m_name = uniqueName;
    added->m_hostWord = device.m_hostWord;
    return AddToTree(tree, added);
}

bool OnTreeAgent_Properties(QTreeWidget& tree, QTreeWidgetItem& item)
{
    CAgentNode* device = GetAgentOfItem(&item);
    if (!device)
        return false;
    // The dialog edits the record in place, so the old settings are copied for the comparison
    // below.
    const AgentSettings before = *device;
    // The window may be destroyed while the dialog is open; the QPointer then turns null.
    const QPointer<CAgentFrame> frame = FindAgentFrame(*device);
    if (!DoPropertiesDialog_AgentNode(*device, {.windowOpen = !frame.isNull()}, tree, item))
        return false;

    SaveAgentNode(*device);
    if (!frame)
        return true;
    // An open window can go on after a change of, say, the community or the passwords, once the
    // SNMPv3 parameters are derived again. A new address or device type closes it instead.
    if (device->m_address == before.m_address && device->m_deviceType == before.m_deviceType)
        device->InitSNMPv3Params();
    else
        frame->close();
    return true;
}

bool OnTreeAgent_Delete(QTreeWidgetItem& item)
{
    const CAgentNode* device = GetAgentOfItem(&item);
    if (!device)
        return false;

    // The window and its views refer to the device, so they go first.
    if (CAgentFrame* frame = FindAgentFrame(*device)) {
        frame->close();
        // Closing a window may leave its object alive until the event loop runs again, so it is
        // deleted here and now.
        delete frame;
    }
    // If the stored key cannot be removed, the device stays in the tree and the store, though its
    // window is already gone.
    if (!DeleteAgentRegistryKey(*device))
        return false;
    // The id is copied because erasing the map's entry may destroy the record that holds it. The
    // item goes before that entry.
    const AgentId id = device->m_id;
    delete &item;
    AgentMap.erase(id);
    return true;
}

void OnTreeAgent_Close(const QTreeWidgetItem& item)
{
    const CAgentNode* device = GetAgentOfItem(&item);
    if (CAgentFrame* frame = device ? FindAgentFrame(*device) : nullptr)
        frame->close();
}

void OnTreeAgent_SnmpLogManager()
{
    CLogManagerDlg(ZuCWinApp::Get().MainWindow()).exec();
}

void OnTreeAgent_RClick(QTreeWidget& tree, QTreeWidgetItem& item, const QPoint& position,
                        const std::function<bool()>& confirmDelete)
{
    // The clicked item becomes the current one, so that the selection shows what the menu acts on.
    tree.setCurrentItem(&item);
    QMenu menu(&tree);
    if (&item == GetSnmpRoot()) {
        menu.addAction(LoadIcon("add"), "&New device...", [&] { OnTreeAgent_NewAgent(tree); });
    } else if (GetAgentOfItem(&item)) {
        FillDeviceMenu(menu, tree, item, confirmDelete);
    } else if (LTreeNode* request = GetRequestOfItem(item)) {
        // The request is captured by value: the variable ends with this branch, before the menu
        // runs.
        menu.addAction(LoadIcon("properties"), "Request &Properties...",
                       [&, request] { ShowRequestProperties(&tree, AgentAbove(&item), *request); });
    }
    // An item that is neither the root, a device nor a request has no actions, and no menu
    // appears.
    if (!menu.isEmpty())
        menu.exec(position);
}
