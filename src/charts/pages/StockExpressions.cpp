/*
 * Loads the stock requests once, on construction, and looks up expressions in that tree by path.
 */
#include "charts/pages/StockExpressions.h"

#include "charts/pages/ExpressionIndexes.h"
#include "core/Paths.h"
#include "mib/tree/RequestTree.h"

#include <platform/app/ZuCWinApp.h>
#include <zusnmp/Requests.h>

StockExpressions::StockExpressions()
{
    LoadRequests(m_StockRequests, CombinePath(ZuCWinApp::GetDefSnmpPath(), "ChartWizard.dat"), true);
}

LTreeNode* StockExpressions::Folder() const
{
    return FindTreeNodeByPath(m_StockRequests, ExpressionsFolderName);
}

std::optional<CExprRequestObj> StockExpressions::Find(const QString& path) const
{
    const LTreeNode* node = FindTreeNodeByPath(m_StockRequests, ExpressionsFolderName + '/' + path);
    // Null both for a path that leads nowhere and for a node that holds no expression, such as a
    // folder.
    const CExprNode* expression = node ? node->Data<CExprNode>() : nullptr;
    if (!expression)
        return std::nullopt;

    CExprRequestObj request{path, *expression, {}};
    // The objects that the expression refers to are its child nodes; children holding other data
    // are passed over.
    for (const auto& child : node->m_children) {
        if (const auto* object = child->Data<CMibNode>())
            request.m_mibNodes.push_back(*object);
    }
    return request;
}
