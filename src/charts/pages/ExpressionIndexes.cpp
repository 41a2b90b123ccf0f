#include "charts/pages/ExpressionIndexes.h"

#include "core/StringLists.h"

#include <platform/mibmodel/ExprNode.h>
#include <platform/mibmodel/MibNode.h>
#include <zusnmp/MibTree.h>

QTreeWidgetItem* FindExpression(CMibTree& tree, QTreeWidgetItem* requestItem, const QString& path)
{
    QTreeWidgetItem* root = CMibTree::GetParentRootItem(requestItem);
    if (!root || path.isEmpty())
        return nullptr;
    QTreeWidgetItem* item = tree.WalkRequestPath(root, ExpressionsFolderName + '/' + path);
    if (!CMibTree::IsExpressionRequest(item))
        return nullptr;
    if (!CMibTree::HasData(item))
        tree.LoadRequest(item);
    return item;
}

std::optional<QString> GetExpressionIndexes(CMibTree* tree, QTreeWidgetItem* requestItem, const QString& path,
                                            QStringList& assignments)
{
    const QTreeWidgetItem* item = tree ? FindExpression(*tree, requestItem, path) : nullptr;
    if (!item)
        return std::nullopt;

    QStringList used;
    for (const QTreeWidgetItem* child : tree->Children(item)) {
        const auto* object = CMibTree::Data<CMibNode>(child);
        if (!object || !object->IsVarIndex())
            continue;
        const QString prefix = object->GetVarIndex() + '=';
        if (FindSubstringInArray(used, prefix) < 0)
            used << assignments.value(FindSubstringInArray(assignments, prefix), prefix + '0');
    }
    assignments = used;

    const auto* expression = CMibTree::Data<CExprNode>(item);
    return expression ? expression->m_expression : QString();
}
