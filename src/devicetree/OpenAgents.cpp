#include "devicetree/OpenAgents.h"

#include "core/AgentStore.h"
#include "core/AgentTreeItems.h"
#include "mib/requests/RqLoader.h"
#include "mib/tree/RequestTree.h"
#include "model/mibfiles/RequestFiles.h"

#include <platform/app/ZuCWinApp.h>
#include <platform/registry/Utility.h>
#include <platform/system/Prompts.h>
#include <platform/widgets/Icons.h>
#include <zusnmp/AgentFrame.h>
#include <zusnmp/MibFiles.h>
#include <zusnmp/Requests.h>

std::map<AgentId, CAgentData> OpenAgentMap;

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
    RestoreAgentFramePlacement(*frame, device.m_id);
    if (!device.m_placementKey.isEmpty())
        CUtility::RestoreWindowPlacement(*frame, device.m_placementKey);
    ZuCWinApp::Get().AddAgentFrame(frame);
    frame->ResolveAddress();
    return *frame;
}

bool LoadRequestItems(CAgentData& open)
{
    if (!LoadRequests(open.requestRoot, GetFullRequestFilePath(open.device->m_deviceType, true), false))
        return false;
    InsertRequestItems(open.requestRoot, *open.item);
    return true;
}

void RemoveRequestItems(const CAgentData& open)
{
    if (open.tree)
        qDeleteAll(open.item->takeChildren());
}

void ReopenRememberedRequests(CAgentData& open)
{
    for (const QString& line : QStringList(open.device->m_rememberedTabs)) {
        const QStringList fields = line.split('\n');
        const bool recording = fields.value(1).toInt() > 0;
        const bool start = fields.size() < 3 || fields[2].toInt() > 0;
        LTreeNode* request = fields[0].isEmpty() ? nullptr : FindTreeNodeByPath(open.requestRoot, fields[0]);
        if (request && IsRequestKind(request->m_kind) && CRqLoader::LoadRequestObjects(*request))
            open.document->InitiateRequest(request->m_name, *request, recording, start);
    }
}

CAgentData& AddOpenAgent(CAgentNode& device, QTreeWidget& tree, QTreeWidgetItem& item, CPadDoc& document)
{
    CAgentData& open = OpenAgentMap[device.m_id];
    open.tree = &tree;
    open.item = &item;
    open.device = &device;
    open.requestRoot.m_name = device.m_name.left(LTreeNode::MaxNameLength);
    open.requestRoot.m_data = AgentMap.at(device.m_id);
    open.document = &document;
    return open;
}

} // namespace

CAgentData* FindOpenAgent(AgentId id)
{
    const auto found = OpenAgentMap.find(id);
    return found == OpenAgentMap.end() ? nullptr : &found->second;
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
    if (CAgentFrame* frame = FindAgentFrame(*device, true))
        return &frame->GetDocument();

    CAgentFrame& frame = CreateFrame(*device, tree, item);
    if (atStart)
        frame.show();
    else
        frame.ActivateFrame();

    CAgentData& open = AddOpenAgent(*device, tree, item, frame.GetDocument());
    if (LoadRequestItems(open)) {
        device->InitSNMPv3Params();
        frame.LoadTraps();
        ReopenRememberedRequests(open);
    }
    return open.document;
}

void OnTreeAgent_OpenItem(const QTreeWidgetItem& deviceItem, const QTreeWidgetItem& requestItem)
{
    const CAgentNode* device = GetAgentOfItem(&deviceItem);
    const CAgentData* open = device ? FindOpenAgent(device->m_id) : nullptr;
    LTreeNode* request = GetRequestOfItem(requestItem);
    if (!open || !request)
        return;
    CRqLoader::LoadRequestObjects(*request);
    if (request->m_kind == ItemKind::Trap || request->m_kind == ItemKind::Expression) {
        Prompts::Beep();
        return;
    }
    open->document->GetFrame()->ActivateFrame();
    open->document->InitiateRequest(requestItem);
}

void ReloadAgentRequestTree(CPadDoc& document)
{
    CAgentData* open = FindOpenAgent(document.GetAgentId());
    if (!open)
        return;
    RemoveRequestItems(*open);
    open->requestRoot.m_children.clear();
    if (LoadRequestItems(*open))
        ReopenRememberedRequests(*open);
}

void CloseAgentRequests(AgentId id)
{
    const auto record = OpenAgentMap.extract(id);
    if (!record || !record.mapped().tree)
        return;
    record.mapped().item->setExpanded(false);
    RemoveRequestItems(record.mapped());
}
