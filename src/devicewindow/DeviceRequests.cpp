#include "devicewindow/DeviceRequests.h"

#include "core/AgentStore.h"
#include "core/AgentTreeItems.h"
#include "core/OpenDevices.h"
#include "mib/requests/RqLoader.h"
#include "mib/tree/RequestTree.h"
#include "model/mibfiles/RequestFiles.h"

#include <zusnmp/AgentFrame.h>
#include <zusnmp/PadDoc.h>
#include <zusnmp/Requests.h>

namespace {

void RemoveRequestItems(const CAgentData& open)
{
    if (open.tree)
        qDeleteAll(open.item->takeChildren());
}

} // namespace

bool LoadRequestItems(CAgentData& open)
{
    if (!LoadRequests(open.requestRoot, GetFullRequestFilePath(open.device->m_deviceType, true), false))
        return false;
    InsertRequestItems(open.requestRoot, *open.item);
    return true;
}

CPadDoc* FindOpenDocument(AgentId id)
{
    for (CAgentFrame* frame : GetAgentFrames()) {
        if (frame->GetDocument().GetAgentId() == id)
            return &frame->GetDocument();
    }
    return nullptr;
}

void ReopenRememberedRequests(CAgentData& open, CPadDoc& document)
{
    for (const QString& line : QStringList(open.device->m_rememberedTabs)) {
        const QStringList fields = line.split('\n');
        const bool recording = fields.value(1).toInt() > 0;
        const bool start = fields.size() < 3 || fields[2].toInt() > 0;
        LTreeNode* request = fields[0].isEmpty() ? nullptr : FindTreeNodeByPath(open.requestRoot, fields[0]);
        if (request && IsRequestKind(request->m_kind) && CRqLoader::LoadRequestObjects(*request))
            document.InitiateRequest(request->m_name, *request, recording, start);
    }
}

void ReloadAgentRequestTree(CPadDoc& document)
{
    CAgentData* open = FindOpenAgent(document.GetAgentId());
    if (!open)
        return;
    RemoveRequestItems(*open);
    open->requestRoot.m_children.clear();
    if (LoadRequestItems(*open))
        ReopenRememberedRequests(*open, document);
}

void CloseAgentRequests(AgentId id)
{
    const auto record = OpenAgentMap.extract(id);
    if (!record || !record.mapped().tree)
        return;
    record.mapped().item->setExpanded(false);
    RemoveRequestItems(record.mapped());
}
