#include "devicewindow/requests/RequestContent.h"

#include "core/StringLists.h"
#include "mib/tree/RequestTree.h"

CMibNodeArray GetRequestObjects(const LTreeNode& request)
{
    CMibNodeArray objects;
    for (const auto& child : request.m_children) {
        if (const auto* object = child->Data<CMibNode>())
            objects.push_back(*object);
    }
    return objects;
}

std::optional<CExprRequestObj> GetRequestExpression(const LTreeNode& request, const QString& path)
{
    const LTreeNode* top = &request;
    while (top->m_parent)
        top = top->m_parent;
    const LTreeNode* node = FindTreeNodeByPath(*top, "Expressions/" + path);
    const auto* expression = node ? node->Data<CExprNode>() : nullptr;
    if (!expression)
        return std::nullopt;
    return CExprRequestObj{path, *expression, GetRequestObjects(*node)};
}

void AssignIndexValues(CExprRequestObj& expression, const QStringList& assignments)
{
    for (CMibNode& object : expression.m_mibNodes) {
        const QString variable = object.GetVarIndex();
        const int assignment = object.IsVarIndex() ? FindSubstringInArray(assignments, variable + '=') : -1;
        if (assignment < 0)
            continue;
        object.m_instance = assignments[assignment].section('=', 1);
        expression.m_expression.m_postfix.replace('[' + variable + ']', '[' + object.m_instance + ']');
    }
}
