/*
 * Answers where a tree item belongs and does the small steps that creating, pasting and renaming
 * have in common. The questions climb from the item through its parents and leave the tree as it
 * is. DetachedCopyOf carries an object from a compiled MIB into a request, and the functions at
 * the end name an item and show what was added.
 */
#include "editor/mib/EditorItems.h"

#include "core/NameRules.h"
#include "model/forms/FormNode.h"

#include <platform/mibmodel/MibNode.h>
#include <zusnmp/AgentItems.h>
#include <zusnmp/ChartProperties.h>

bool IsWithin(const QTreeWidgetItem* item, const QTreeWidgetItem* ancestor)
{
    while (item && item != ancestor)
        item = item->parent();
    return item != nullptr;
}

bool IsTopLevelDirectory(const QTreeWidgetItem* item)
{
    return !item->parent() && CMibTree::IsDirectory(item);
}

bool IsConventionItem(const QTreeWidgetItem* item)
{
    return CMibTree::IsTCRoot(item) || CMibTree::IsTC(item);
}

bool IsReferencedExpression(const QTreeWidgetItem* item)
{
    return CMibTree::IsExpressionRequest(item) && CMibTree::IsRequestObject(item->parent());
}

bool IsRequestFolder(const QTreeWidgetItem* item)
{
    return CMibTree::IsRequestRoot(item) || (CMibTree::IsFolderItem(item) && IsRequestFolder(item->parent()));
}

QTreeWidgetItem* RequestOf(QTreeWidgetItem* item)
{
    // The parent is asked first: an expression used by a chart is of the expression kind itself,
    // but here the chart is wanted.
    if (item && CMibTree::IsRequestObject(item->parent()))
        return item->parent();
    return CMibTree::IsRequestObject(item) ? item : nullptr;
}

QTreeWidgetItem* ReceiverOf(QTreeWidgetItem* item)
{
    if (CMibTree::IsTrapRequest(item))
        return item->parent();
    QTreeWidgetItem* request = RequestOf(item);
    return request ? request : item;
}

QString OidOf(const QTreeWidgetItem* item)
{
    const auto* node = CMibTree::Data<CMibNode>(item);
    return node && !node->m_oid.isEmpty() ? node->m_oid : CMibTree::GetMibPath(item);
}

std::shared_ptr<CMibNode> DetachedCopyOf(const QTreeWidgetItem* item)
{
    auto copy = std::make_shared<CMibNode>(*CMibTree::Data<CMibNode>(item));
    // Both values may follow from the position in the compiled MIB, so they are written into the
    // copy before that position is lost. An object already in a request keeps its column flag.
    copy->m_oid = OidOf(item);
    if (!CMibTree::IsRequestObject(item->parent()))
        copy->m_tableColumn = CMibTree::IsTableColumn(item);
    return copy;
}

QString RequestNoun(RequestType type)
{
    // The order must follow the values of RequestType; a value beyond the list gives an empty
    // string.
    static const QStringList nouns{"List", "Table", "Chart", "Trap", "Form", "Expression"};
    return nouns.value(static_cast<int>(type));
}

QString UniqueRequestName(const CMibTree& tree, const QTreeWidgetItem* folder, QString base)
{
    // A longer name would be cut in the file, and could then be that of a sibling.
    QString name = tree.GetUniqueName(folder, base);
    // The base is shortened, not the finished name, and each shorter base is checked against the
    // siblings again.
    while (name.size() > MaxNameLength) {
        base.chop(1);
        name = tree.GetUniqueName(folder, base);
    }
    return name;
}

void SetRequestName(QTreeWidgetItem* item, const QString& name)
{
    item->setText(0, name);
    if (auto* form = CMibTree::Data<CFormNode>(item))
        form->m_title = name;
    else if (auto* chart = CMibTree::Data<CChartProperties>(item))
        chart->m_strTitle = name;
}

void ShowAddedChildren(QTreeWidgetItem* parent)
{
    CMibTree::SetModified(parent);
    CMibTree::ItemHasChildren(parent);
    parent->setExpanded(true);
}
