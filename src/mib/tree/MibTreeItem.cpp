/*
 * Implements the tree item whose image is looked up from its kind whenever it is asked for, so a
 * change of kind needs a repaint but no stored icon.
 */
#include "mib/tree/MibTreeItem.h"

#include <zusnmp/MibTree.h>

CMibTreeItem::CMibTreeItem(ItemKind kind, const QString& text, std::shared_ptr<CItemData> data)
    : QTreeWidgetItem(QStringList(text), ItemType), m_data(std::move(data)), m_kind(kind)
{
    // Lets a folder be opened while its content has not been read and it has no children.
    if (kind == ItemKind::Folder)
        setChildIndicatorPolicy(ShowIndicator);
}

CMibTreeItem* CMibTreeItem::From(QTreeWidgetItem* item)
{
    return item && item->type() == ItemType ? static_cast<CMibTreeItem*>(item) : nullptr;
}

const CMibTreeItem* CMibTreeItem::From(const QTreeWidgetItem* item)
{
    return item && item->type() == ItemType ? static_cast<const CMibTreeItem*>(item) : nullptr;
}

void CMibTreeItem::SetKind(ItemKind kind)
{
    m_kind = kind;
    // Not emitDataChanged(): to the owner of the tree, itemChanged() means that a label was edited.
    if (QTreeWidget* tree = treeWidget())
        tree->viewport()->update();
}

QVariant CMibTreeItem::data(int column, int role) const
{
    // Outside a CMibTree there is no image to look up, so the base class answers.
    if (const auto* tree = role == Qt::DecorationRole ? qobject_cast<const CMibTree*>(treeWidget()) : nullptr)
        return tree->GetImage(m_kind);
    return QTreeWidgetItem::data(column, role);
}
