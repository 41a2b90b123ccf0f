#include "tools/walk/WalkTree.h"

#include "mib/tree/MibTreeItem.h"
#include "model/mibfiles/CompiledMibFile.h"

#include <platform/mibmodel/MibNode.h>
#include <platform/mibmodel/RootNode.h>
#include <zusnmp/Documents.h>
#include <zusnmp/TrapEntry.h>

namespace {

constexpr qsizetype MaxVendorLabelLength = 32;

void InsertRow(QTreeWidgetItem& root, const WalkRow& row)
{
    QTreeWidgetItem& item = *CMibTree::InsertWalkItem(&root, row.oid);
    CMibNode& node = *CMibTree::Data<CMibNode>(&item);
    node.m_type = AsnTagToMibType(quint8(row.type));
    node.m_access = row.type == AsnType::ObjectIdentifier ? MibAccess::NotAccessible : MibAccess::ReadWrite;
    node.m_scalar = false;
    SetItemWalkValue(item, row.value);
}

void NameVendors(QTreeWidgetItem& root)
{
    const QTreeWidgetItem* enterprises = CMibTree::WalkOid(&root, "1.3.6.1.4.1");
    for (int i = 0; enterprises && i < enterprises->childCount(); ++i) {
        QTreeWidgetItem* item = enterprises->child(i);
        CMibNode& node = *CMibTree::Data<CMibNode>(item);
        const QString vendor = GetEnterpriseFromFile(node.m_subId);
        if (vendor.isEmpty())
            continue;
        QString description = node.m_description.ToString();
        if (!description.isEmpty())
            description += "\r\n";
        node.m_description = description + "Enterprise: " + vendor;
        node.m_label = ShortVendorName(vendor);
        item->setText(0, node.Format());
    }
}

} // namespace

std::unique_ptr<QTreeWidgetItem> BuildWalkTree(const WalkTarget& target, const std::vector<WalkRow>& rows,
                                               const std::stop_token& stop)
{
    const QString title = "Walk results for " + target.deviceText;
    auto root = std::make_unique<CMibTreeItem>(ItemKind::CompiledMib, title, std::make_shared<CRootNode>(title));
    for (const WalkRow& row : rows) {
        if (stop.stop_requested())
            return root;
        InsertRow(*root, row);
    }
    NameVendors(*root);
    return root;
}

bool MergeCompiledMib(const zuStorage& file, QTreeWidgetItem& root)
{
    const zuStreamPtr tree = FindStorageByName(file, MibTreeStorageName);
    if (!tree)
        return false;
    CMibTree::MergeMibObjects(*tree, &root);
    return !file.IsDamaged();
}

bool HasWalkValue(const QTreeWidgetItem* item)
{
    const auto* node = CMibTree::Data<CMibNode>(item);
    return node && node->m_description.ToString().contains(CMibTree::WalkValueMark);
}

void SetItemWalkValue(QTreeWidgetItem& item, const QString& value)
{
    CMibText& description = CMibTree::Data<CMibNode>(&item)->m_description;
    const QString text = description.ToString();
    const qsizetype mark = text.indexOf(CMibTree::WalkValueMark);
    description = text.left(std::max<qsizetype>(mark, 0)) + CMibTree::WalkValueMark.toString() + value;
}

QString ShortVendorName(QString name)
{
    for (const char* end : {",", "Co.", "Ltd.", "ltd.", "co."})
        name = name.section(end, 0, 0);
    name.removeIf([](QChar character) { return QStringView(u".-/() ").contains(character); });
    return name.left(MaxVendorLabelLength);
}
