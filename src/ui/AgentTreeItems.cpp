#include "ui/AgentTreeItems.h"

#include "core/AgentStore.h"
#include "core/NameRules.h"

#include <platform/mibmodel/LTreeNode.h>

#include <QTreeWidget>

#include <algorithm>

namespace {

QTreeWidgetItem* snmpRoot = nullptr;
int firstImage = 0;

int ImageOffset(const QTreeWidgetItem& item)
{
    const QVariant image = item.data(0, AgentTreeImageRole);
    return image.isValid() ? image.toInt() - firstImage : -1;
}

bool IsFolderItem(const QTreeWidgetItem& item)
{
    const int offset = ImageOffset(item);
    return offset == static_cast<int>(ItemKind::Folder) || offset == static_cast<int>(ItemKind::OpenFolder);
}

QTreeWidgetItem* NewItem(const QString& name, int imageOffset, const QVariant& data)
{
    auto* item = new QTreeWidgetItem(QStringList(name));
    item->setData(0, AgentTreeImageRole, firstImage + imageOffset);
    item->setData(0, AgentTreeDataRole, data);
    return item;
}

QTreeWidgetItem* NewAgentItem(const CAgentNode& device)
{
    QTreeWidgetItem* item = NewItem(device.m_name, AgentImageOffset, AgentTag(device.m_id));
    item->setChildIndicatorPolicy(QTreeWidgetItem::ShowIndicator);
    return item;
}

bool IsShown(const LTreeNode& node)
{
    switch (node.m_kind) {
    case ItemKind::ListsFolder:
    case ItemKind::TablesFolder:
    case ItemKind::ChartsFolder:
    case ItemKind::FormsFolder:
        return !node.m_children.empty();
    case ItemKind::TrapsFolder:
    case ItemKind::ExpressionsFolder:
        return false;
    default:
        return true;
    }
}

std::vector<const CAgentNode*> AgentsByName()
{
    std::vector<const CAgentNode*> devices;
    devices.reserve(AgentMap.size());
    for (const auto& [id, device] : AgentMap)
        devices.push_back(device.get());
    std::ranges::stable_sort(devices, NameSortsBefore, &CAgentNode::m_name);
    return devices;
}

} // namespace

void OnTreeAgent_SetFirstAgentTreeImage(int image)
{
    firstImage = image;
}

void OnTreeAgent_SetSnmpRoot(QTreeWidgetItem* root)
{
    snmpRoot = root;
}

QTreeWidgetItem* GetSnmpRoot()
{
    return snmpRoot;
}

QList<QTreeWidgetItem*> InsertAgentItems(QTreeWidgetItem& root)
{
    snmpRoot = &root;

    // Sorted once and inserted together: finding a place for each would take quadratic time.
    QList<QTreeWidgetItem*> items;
    for (const CAgentNode* device : AgentsByName())
        items << NewAgentItem(*device);
    root.addChildren(items);
    return items;
}

void AddAgentsToList(QTreeWidget& list)
{
    QList<QTreeWidgetItem*> rows;
    for (const CAgentNode* device : AgentsByName()) {
        rows << new QTreeWidgetItem({device->m_name, device->m_address, device->m_deviceType, device->m_comment});
        rows.last()->setData(0, AgentTreeDataRole, AgentTag(device->m_id));
    }
    list.insertTopLevelItems(0, rows);
}

QTreeWidgetItem* InsertAgentItem(const CAgentNode& device)
{
    QTreeWidgetItem* item = NewAgentItem(device);
    snmpRoot->insertChild(GetABCPosition(*snmpRoot, device.m_name, false), item);
    return item;
}

void InsertRequestItems(LTreeNode& node, QTreeWidgetItem& parent)
{
    for (const auto& child : node.m_children) {
        if (child->m_kind == ItemKind::DeviceType) {
            InsertRequestItems(*child, parent);
        } else if (IsShown(*child)) {
            QTreeWidgetItem* item =
                NewItem(child->m_name, static_cast<int>(child->m_kind), QVariant::fromValue<void*>(child.get()));
            parent.insertChild(GetABCPosition(parent, child->m_name, IsFolderItem(*item)), item);

            // The objects of a request are replaced whenever it is loaded, so no item may refer to them.
            if (!IsRequestKind(child->m_kind))
                InsertRequestItems(*child, *item);
        }
    }
}

CAgentNode* GetAgentOfItem(const QTreeWidgetItem* item)
{
    const QVariant tag = item ? item->data(0, AgentTreeDataRole) : QVariant();
    return tag.typeId() == QMetaType::Int ? FindAgent(static_cast<AgentId>(tag.toInt())) : nullptr;
}

LTreeNode* GetRequestOfItem(const QTreeWidgetItem& item)
{
    auto* node = static_cast<LTreeNode*>(item.data(0, AgentTreeDataRole).value<void*>());
    return node && IsRequestKind(node->m_kind) ? node : nullptr;
}

int GetABCPosition(const QTreeWidgetItem& parent, const QString& name, bool isFolder)
{
    for (int index = 0; index < parent.childCount(); ++index) {
        const QTreeWidgetItem& child = *parent.child(index);
        if (IsFolderItem(child) == isFolder ? NameSortsBefore(name, child.text(0)) : isFolder)
            return index;
    }
    return parent.childCount();
}

bool HasChildNamed(const QTreeWidgetItem& parent, const QString& name, const QTreeWidgetItem* except)
{
    for (int index = 0; index < parent.childCount(); ++index) {
        const QString text = parent.child(index)->text(0);
        if (parent.child(index) != except && (text == name || text.left(text.lastIndexOf('(')).trimmed() == name))
            return true;
    }
    return false;
}

QString GetUniqueName(const QTreeWidgetItem& parent, const QString& base)
{
    QString name = base;
    for (int counter = 1; HasChildNamed(parent, name); ++counter) {
        const QString number = QString::number(counter);
        name = base.left(MaxNameLength - number.size()) + number;
    }
    return name;
}
