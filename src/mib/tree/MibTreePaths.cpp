#include <zusnmp/MibTree.h>

#include "mib/tree/MibTreeItem.h"
#include "model/mibfiles/RequestFiles.h"

#include <platform/mibmodel/MibNode.h>
#include <platform/mibmodel/RootNode.h>
#include <zusnmp/AgentNode.h>
#include <zusnmp/TrendingFolders.h>

using Item = CMibTree::Item;

namespace {

/// The texts from below `top` down to `item`.
QStringList TextsBelow(const Item* top, const Item* item)
{
    QStringList texts;
    for (; item && item != top; item = item->parent())
        texts.prepend(item->text(0));
    return texts;
}

QStringList RequestTexts(const Item* item)
{
    const Item* root = CMibTree::GetParentRootItem(item);
    return root ? TextsBelow(root, item) : QStringList();
}

QString PathElement(const CMibNode& object)
{
    const bool isChain = object.m_subId == 0 && !object.m_oid.isEmpty();
    return isChain ? object.m_oid : QString::number(object.m_subId);
}

} // namespace

QString CMibTree::GetMibPath(const Item* item)
{
    QStringList elements;
    for (; IsMibObject(item); item = item->parent())
        elements.prepend(PathElement(*Data<CMibNode>(item)));
    return elements.join(u'.');
}

QString CMibTree::GetItemPath(const Item* item)
{
    const Item* rootItem = GetParentRootItem(item);
    const auto* root = Data<CRootNode>(rootItem);
    if (!root)
        return {};

    QStringList elements;
    for (; item != rootItem; item = item->parent()) {
        if (const auto* further = CMibTreeItem::From(item); further && !further->m_storageName.isEmpty())
            elements.prepend(further->m_storageName);
        else if (const auto* object = Data<CMibNode>(item))
            elements.prepend(PathElement(*object));
        else if (IsFolderItem(item))
            elements.prepend(item->text(0));
    }
    elements.prepend(root->m_path);
    return elements.join(u'/');
}

QString CMibTree::GetFullPath(const Item* item, QChar separator)
{
    QStringList names;
    for (; item; item = item->parent())
        names.prepend(GetName(item));
    return names.join(separator);
}

QString CMibTree::GetFilePath(const Item* item)
{
    const Item* top = item;
    while (top && !HasData(top))
        top = top->parent();
    return TextsBelow(top, item).join(u'/');
}

QString CMibTree::GetRequestPath(const Item* item)
{
    return RequestTexts(item).join(u'/');
}

QString CMibTree::GetFullRequestPath(const Item* item)
{
    const Item* rootItem = GetParentRootItem(item);
    if (!rootItem)
        return {};
    const auto* device = Data<CAgentNode>(rootItem);
    const QString& file = device ? device->m_deviceType : Data<CRootNode>(rootItem)->m_path;
    return GetFullRequestFilePath(file) + u'/' + GetRequestPath(item);
}

QString CMibTree::GetExprPath(const Item* item, QChar separator)
{
    return RequestTexts(item).mid(1).join(separator);
}

QString CMibTree::GetChartPath(const Item* item, QChar separator)
{
    const QString path = GetExprPath(item, separator);
    return path.isEmpty() ? path : path + TrendingFolders::Suffix;
}

QString CMibTree::GetFormPath(const Item* item)
{
    const Item* root = GetParentRootItem(item);
    return TextsBelow(root ? root->parent() : nullptr, item).join(u'/');
}

QString CMibTree::GetDirectory(const Item* item, bool folderOnly)
{
    // Besides file roots, a folder holds files that could not be read and the import item.
    while (item && !(IsDirectory(item) && IsFolderItem(item)))
        item = item->parent();
    if (item && !folderOnly && !IsKind(item, ItemKind::OpenFolder))
        item = item->parent();
    return TextsBelow(nullptr, item).join(u'/');
}
