/*
 * Loads a device's requests from its file, lists them as items below the device's tree item and
 * reopens remembered tabs. The CAgentData record of an open device holds both the request nodes
 * and the item they hang below, so nodes and items are replaced or dropped together. A reload
 * notes how the items look, removes items and nodes, loads them again, restores the look by name
 * and then reopens the tabs. Closing takes the whole record out of OpenAgentMap.
 */
#include "devicewindow/DeviceRequests.h"

#include "core/AgentStore.h"
#include "core/OpenDevices.h"
#include "mib/requests/RqLoader.h"
#include "mib/tree/RequestTree.h"
#include "model/mibfiles/RequestFiles.h"
#include "ui/AgentTreeItems.h"

#include <zusnmp/AgentFrame.h>
#include <zusnmp/PadDoc.h>
#include <zusnmp/Requests.h>

#include <QTreeWidget>

namespace {

void RemoveRequestItems(const CAgentData& open)
{
    if (open.tree)
        qDeleteAll(open.item->takeChildren());
}

/// The names on the way from `top` down to `item`, which lies below it; empty for `top` itself.
QStringList NamesBelow(const QTreeWidgetItem& top, const QTreeWidgetItem* item)
{
    QStringList names;
    // Climbs from the item to `top`, so the names come out outermost first: "Disks" below "System"
    // gives {"System", "Disks"}. An item outside `top` would run the loop past the root into null.
    for (; item != &top; item = item->parent())
        names.prepend(item->text(0));
    return names;
}

/// The item reached from `top` by those names, or the last one that exists on the way.
QTreeWidgetItem& FollowNames(QTreeWidgetItem& top, const QStringList& names)
{
    QTreeWidgetItem* item = &top;
    for (const QString& name : names) {
        QTreeWidgetItem* child = nullptr;
        // Among children with the same name, the first one wins.
        for (int index = 0; index < item->childCount() && !child; ++index) {
            if (item->child(index)->text(0) == name)
                child = item->child(index);
        }
        // Stopping here keeps the deepest match: {"System", "Disks"} gives "System" if "Disks" is
        // gone, and `top` itself if both are.
        if (!child)
            break;
        item = child;
    }
    return *item;
}

bool IsBelow(const QTreeWidgetItem& top, const QTreeWidgetItem* item)
{
    // Ends at the direct child of `top` on the way up, or at null. So null, items elsewhere and
    // `top` itself all give false.
    while (item && item->parent() != &top)
        item = item->parent();
    return item != nullptr;
}

/// What the user had open and current among a device's request items, by name, so that the items made anew for the
/// same requests look as the old ones did.
class RequestItemsLook {
public:
    // Must be made while the old items still exist. Below the device it keeps names and no
    // pointers, so those items may then be deleted.
    explicit RequestItemsLook(QTreeWidgetItem& device) : m_device(device)
    {
        Remember(device);
        if (const QTreeWidgetItem* current = device.treeWidget()->currentItem(); IsBelow(device, current))
            m_current = NamesBelow(device, current);
    }

    void Restore() const
    {
        for (const QStringList& names : m_expanded) {
            // FollowNames may stop early at a parent; comparing the names keeps that parent from
            // being expanded in place of an item that is gone.
            if (QTreeWidgetItem& item = FollowNames(m_device, names); NamesBelow(m_device, &item) == names)
                item.setExpanded(true);
        }
        // Here the nearest remaining parent is welcome, down to the device itself. If the current
        // item lay outside the device, nothing is selected.
        if (m_current)
            m_device.treeWidget()->setCurrentItem(&FollowNames(m_device, *m_current));
    }

private:
    void Remember(const QTreeWidgetItem& parent)
    {
        for (int index = 0; index < parent.childCount(); ++index) {
            const QTreeWidgetItem& child = *parent.child(index);
            if (child.isExpanded())
                m_expanded << NamesBelow(m_device, &child);
            // Also goes into collapsed items, so an expanded item below a collapsed one is
            // remembered.
            Remember(child);
        }
    }

    QTreeWidgetItem& m_device;
    QList<QStringList> m_expanded;
    std::optional<QStringList> m_current;
};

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
    // The loop walks a copy, so a change to m_rememberedTabs while a tab opens cannot upset it.
    for (const QString& line : QStringList(open.device->m_rememberedTabs)) {
        // A line holds the request path, the recording flag and the start flag, split by line
        // breaks: "System/Disks", "1", "0" records but does not start. With the path alone, the
        // request starts without recording.
        const QStringList fields = line.split('\n');
        const bool recording = fields.value(1).toInt() > 0;
        const bool start = fields.size() < 3 || fields[2].toInt() > 0;
        LTreeNode* request = fields[0].isEmpty() ? nullptr : FindTreeNodeByPath(open.requestRoot, fields[0]);
        // A request that is no longer in the tree, or whose objects do not load, is passed over
        // and the next line is tried.
        if (request && IsRequestKind(request->m_kind) && CRqLoader::LoadRequestObjects(*request))
            document.InitiateRequest(request->m_name, *request, recording, start);
    }
}

void ReloadAgentRequestTree(CPadDoc& document)
{
    CAgentData* open = FindOpenAgent(document.GetAgentId());
    if (!open)
        return;
    std::optional<RequestItemsLook> look;
    if (open->tree)
        look.emplace(*open->item);
    // The items go before the nodes, since GetRequestOfItem leads from an item to its node.
    RemoveRequestItems(*open);
    open->requestRoot.m_children.clear();
    // After a failed load the device stays without requests, and no tabs are reopened.
    if (!LoadRequestItems(*open))
        return;
    if (look)
        look->Restore();
    ReopenRememberedRequests(*open, document);
}

void CloseAgentRequests(AgentId id)
{
    // Once extracted, the record can no longer be found in the map, but it lives on in this handle
    // until the function returns. That keeps the item usable below and then frees the request
    // nodes, also on the early return.
    const auto record = OpenAgentMap.extract(id);
    if (!record || !record.mapped().tree)
        return;
    record.mapped().item->setExpanded(false);
    RemoveRequestItems(record.mapped());
}
