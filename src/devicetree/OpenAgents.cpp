/*
 * Opens a device from its item in the tree and runs requests in its window. Opening first turns
 * away a device that is already open or whose request file cannot be opened, then builds and
 * registers a frame, enters the device in OpenAgentMap and lists its requests below the item.
 * Running a request finds the document by the device's id, so nothing happens for a device without
 * an open document.
 */
#include "core/AgentStore.h"
#include "core/OpenDevices.h"
#include "devicewindow/DeviceRequests.h"
#include "mib/requests/RqLoader.h"
#include "mib/tree/RequestTree.h"
#include "model/mibfiles/RequestFiles.h"
#include "ui/AgentFramePlacement.h"
#include "ui/AgentTreeItems.h"

#include <platform/app/ZuCWinApp.h>
#include <platform/registry/Utility.h>
#include <platform/system/Prompts.h>
#include <platform/widgets/Icons.h>
#include <zusnmp/AgentFrame.h>
#include <zusnmp/AgentItems.h>
#include <zusnmp/DeviceTree.h>
#include <zusnmp/MibFiles.h>
#include <zusnmp/Requests.h>

#include <QTreeWidget>

namespace {

bool HasValidType(const CAgentNode& device)
{
    return !device.m_deviceType.isEmpty() && OpenMir(GetFullRequestFilePath(device.m_deviceType));
}

CAgentFrame& CreateFrame(CAgentNode& device, QTreeWidget& tree, QTreeWidgetItem& item)
{
    auto* frame = new CAgentFrame(device, &tree, &item);
    frame->SetIcon(LoadIcon("device"));
    ZuCWinApp::Get().AddFrame(frame);
    // The placement kept for the id comes first, so that one kept under m_placementKey has the
    // last word.
    RestoreAgentFramePlacement(*frame, device.m_id);
    if (!device.m_placementKey.isEmpty())
        CUtility::RestoreWindowPlacement(*frame, device.m_placementKey);
    ZuCWinApp::Get().AddAgentFrame(frame);
    // A dotted address is taken over at once. A host name is looked up in the background, and its
    // answer arrives after this function has returned.
    frame->ResolveAddress();
    return *frame;
}

CAgentData& AddOpenAgent(CAgentNode& device, QTreeWidget& tree, QTreeWidgetItem& item)
{
    CAgentData& open = OpenAgentMap[device.m_id];
    open.tree = &tree;
    open.item = &item;
    open.device = &device;
    // A tree node holds a name of limited length, so a longer one is cut here; the device keeps
    // its full name.
    open.requestRoot.m_name = device.m_name.left(LTreeNode::MaxNameLength);
    open.requestRoot.m_data = AgentMap.at(device.m_id);
    return open;
}

} // namespace

void AddAgents(QTreeWidget& tree, QTreeWidgetItem& root)
{
    for (QTreeWidgetItem* item : InsertAgentItems(root)) {
        if (GetAgentOfItem(item)->m_openAtStart)
            OnTreeAgent_OpenAgent(tree, *item, true);
    }
}

CPadDoc* OnTreeAgent_OpenAgent(QTreeWidget& tree, QTreeWidgetItem& item, bool atStart)
{
    CAgentNode* device = GetAgentOfItem(&item);
    if (!device || FindOpenAgent(device->m_id))
        return nullptr;
    if (!HasValidType(*device)) {
        Prompts::Error(&tree, "Please define a valid request file\nfor " + device->m_name);
        return nullptr;
    }
    // The frame is matched by address and name, not by id, so another device with both the same is
    // led to the window that exists.
    if (CAgentFrame* frame = FindAgentFrame(*device, true))
        return &frame->GetDocument();

    CAgentFrame& frame = CreateFrame(*device, tree, item);
    // Several devices may open in a row at the start, so their windows are shown without being
    // activated.
    if (atStart)
        frame.show();
    else
        frame.ActivateFrame();

    CAgentData& open = AddOpenAgent(*device, tree, item);
    // The remembered requests are reopened last, as they need the loaded items. When loading
    // fails, the window stays open without traps and requests, and its document is still returned.
    if (LoadRequestItems(open)) {
        device->InitSNMPv3Params();
        frame.LoadTraps();
        ReopenRememberedRequests(open, frame.GetDocument());
    }
    return &frame.GetDocument();
}

void OnTreeAgent_OpenItem(const QTreeWidgetItem& deviceItem, const QTreeWidgetItem& requestItem)
{
    const CAgentNode* device = GetAgentOfItem(&deviceItem);
    CPadDoc* document = device ? FindOpenDocument(device->m_id) : nullptr;
    LTreeNode* request = GetRequestOfItem(requestItem);
    if (!document || !request)
        return;
    CRqLoader::LoadRequestObjects(*request);
    // These kinds have nothing to run; the beep comes before the window would be brought to the
    // front.
    if (request->m_kind == ItemKind::Trap || request->m_kind == ItemKind::Expression) {
        Prompts::Beep();
        return;
    }
    document->GetFrame()->ActivateFrame();
    document->InitiateRequest(requestItem);
}
