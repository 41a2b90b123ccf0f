/*
 * Looks up expressions by their path below the "Expressions" folder of the device type that a
 * request belongs to. The lookup goes from any item up to its root and down again, so callers need
 * not know the root. On top of it, the index variables of a formula are collected and expressions
 * are copied into lists, together with their MIB objects.
 */
#include "charts/pages/ExpressionIndexes.h"

#include "core/StringLists.h"
#include "mib/tree/RequestBranch.h"
#include "model/forms/FormNode.h"

#include <platform/mibmodel/ExprNode.h>
#include <platform/mibmodel/MibNode.h>
#include <zusnmp/MibTree.h>

QTreeWidgetItem* FindExpressionsFolder(CMibTree& tree, QTreeWidgetItem* requestItem)
{
    QTreeWidgetItem* root = CMibTree::GetParentRootItem(requestItem);
    QTreeWidgetItem* folder = CMibTree::GetChildByName(root, ExpressionsFolderName);
    tree.Requests().LoadSubRequests(folder);
    return folder;
}

QTreeWidgetItem* FindExpression(CMibTree& tree, QTreeWidgetItem* requestItem, const QString& path)
{
    QTreeWidgetItem* item = CMibTree::GetRequestByPath(FindExpressionsFolder(tree, requestItem), path);
    // A folder or another kind of request at the path counts as not found.
    return CMibTree::IsExpressionRequest(item) ? item : nullptr;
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
        // For index variables i and j, the entries "i=3" and "k=5" become "i=3" and "j=0": k is
        // dropped, and a variable shared by several objects is entered once.
        if (FindSubstringInArray(used, prefix) < 0)
            used << assignments.value(FindSubstringInArray(assignments, prefix), prefix + '0');
    }
    assignments = used;

    const auto* expression = CMibTree::Data<CExprNode>(item);
    // An empty formula, unlike nothing, means that the request exists and `assignments` has been
    // rebuilt.
    return expression ? expression->m_expression : QString();
}

void CopyExpression(CExprRequestObjList& list, CMibTree& tree, QTreeWidgetItem* requestItem, const QString& path)
{
    if (std::ranges::count(list, path, &CExprRequestObj::m_name) > 0)
        return;
    const QTreeWidgetItem* item = FindExpression(tree, requestItem, path);
    const auto* expression = CMibTree::Data<CExprNode>(item);
    if (!expression)
        return;

    // The reference stays valid because the list does not grow during the loop.
    CExprRequestObj& copy = list.emplace_back(CExprRequestObj{path, *expression, {}});
    for (const QTreeWidgetItem* child : tree.Children(item)) {
        if (const auto* object = CMibTree::Data<CMibNode>(child))
            copy.m_mibNodes.push_back(*object);
    }
}

void CopyExpressions(const CFormNode& form, CExprRequestObjList& expressions, CMibTree& tree, QTreeWidgetItem* formItem)
{
    if (!CMibTree::GetParentRootItem(formItem))
        throw std::runtime_error("(htExprRoot==NULL) in CopyExpressions()");
    // Controls that share an expression yield one copy, as CopyExpression() skips names already
    // listed.
    for (const auto& control : form.m_controls) {
        if (control->m_isExpression && !control->m_valueName.isEmpty())
            CopyExpression(expressions, tree, formItem, control->m_valueName);
    }
}
