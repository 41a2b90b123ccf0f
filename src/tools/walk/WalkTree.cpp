#include "tools/walk/WalkTree.h"

#include "mib/tree/CompiledMibBranch.h"
#include "mib/tree/MibTreeItem.h"
#include "mib/tree/WalkNodes.h"
#include "model/mibfiles/CompiledMibFile.h"

#include <platform/mibmodel/MibNode.h>
#include <platform/mibmodel/RootNode.h>
#include <zusnmp/Documents.h>
#include <zusnmp/MibTree.h>
#include <zusnmp/TrapEntry.h>

namespace {

constexpr qsizetype MaxVendorLabelLength = 32;

void SetWalkValue(CMibNode& node, const QString& value)
{
    const QString description = node.m_description.ToString();
    const qsizetype mark = description.indexOf(WalkValueMark);
    node.m_description = description.left(std::max<qsizetype>(mark, 0)) + WalkValueMark.toString() + value;
}

void InsertRow(LTreeNode& root, const WalkRow& row)
{
    CMibNode& node = *InsertWalkNode(root, row.oid).Data<CMibNode>();
    node.m_type = AsnTagToMibType(quint8(row.type));
    node.m_access = row.type == AsnType::ObjectIdentifier ? MibAccess::NotAccessible : MibAccess::ReadWrite;
    node.m_scalar = false;
    SetWalkValue(node, row.value);
}

void NameVendors(LTreeNode& root)
{
    const LTreeNode* enterprises = FindWalkNode(root, "1.3.6.1.4.1");
    if (!enterprises)
        return;
    for (const std::unique_ptr<LTreeNode>& child : enterprises->m_children) {
        CMibNode& node = *child->Data<CMibNode>();
        const QString vendor = GetEnterpriseFromFile(node.m_subId);
        if (vendor.isEmpty())
            continue;
        QString description = node.m_description.ToString();
        if (!description.isEmpty())
            description += "\r\n";
        node.m_description = description + "Enterprise: " + vendor;
        node.m_label = ShortVendorName(vendor);
        child->m_name = node.Format();
    }
}

} // namespace

std::unique_ptr<LTreeNode> BuildWalkTree(const WalkTarget& target, const WalkRows& rows, const std::stop_token& stop)
{
    const QString title = "Walk results for " + target.deviceText;
    auto root = std::make_unique<LTreeNode>(ItemKind::CompiledMib, title, std::make_shared<CRootNode>(title));
    for (size_t row = 0; row < rows.Size(); ++row) {
        if (stop.stop_requested())
            return root;
        InsertRow(*root, rows.Texts(row));
    }
    NameVendors(*root);
    return root;
}

bool MergeCompiledMib(const zuStorage& file, LTreeNode& root)
{
    const zuStreamPtr tree = FindStorageByName(file, MibTreeStorageName);
    if (!tree)
        return false;
    MergeMibObjects(*tree, root);
    return !file.IsDamaged();
}

std::unique_ptr<QTreeWidgetItem> TakeWalkItems(LTreeNode& root)
{
    auto item = std::make_unique<CMibTreeItem>(root.m_kind, root.m_name, std::move(root.m_data));
    QList<QTreeWidgetItem*> children;
    children.reserve(qsizetype(root.m_children.size()));
    for (std::unique_ptr<LTreeNode>& child : root.m_children) {
        children << TakeWalkItems(*child).release();
        child.reset(); // So that the nodes go as the items come.
    }
    root.m_children.clear();
    item->addChildren(children);
    return item;
}

bool HasWalkValue(const QTreeWidgetItem* item)
{
    const auto* node = CMibTree::Data<CMibNode>(item);
    return node && node->m_description.ToString().contains(WalkValueMark);
}

void SetItemWalkValue(QTreeWidgetItem& item, const QString& value)
{
    SetWalkValue(*CMibTree::Data<CMibNode>(&item), value);
}

QString ShortVendorName(QString name)
{
    for (const char* end : {",", "Co.", "Ltd.", "ltd.", "co."})
        name = name.section(end, 0, 0);
    name.removeIf([](QChar character) { return QStringView(u".-/() ").contains(character); });
    return name.left(MaxVendorLabelLength);
}
