/*
 * Shows stock and device type expressions as two branches and answers questions about the current
 * item. Fill() rebuilds both branches and remembers the stock root, which IsStockSelected() needs
 * to tell them apart.
 */
#include "charts/pages/ExpressionTree.h"

#include "charts/pages/ExpressionIndexes.h"
#include "charts/pages/StockExpressions.h"
#include "mib/tree/RequestTree.h"

ExpressionTree::ExpressionTree(QWidget* parent) : CMibTree(parent)
{
    SetSide(TreeSide::DeviceTypes);
    setSelectionMode(SingleSelection);
}

void ExpressionTree::Fill(const StockExpressions& stock, CMibTree& deviceTypes, QTreeWidgetItem* requestItem,
                          const QString& path)
{
    ClearTree();
    m_hStockRoot = Insert(ItemKind::Folder, nullptr, "Model Switch and Router Expressions");
    if (const LTreeNode* folder = stock.Folder()) {
        for (const auto& request : folder->m_children)
            InsertTreeNodeItems(*request, *this, m_hStockRoot, TreeNodeItems::Expressions);
    }

    QTreeWidgetItem* deviceRoot = Insert(ItemKind::Folder, nullptr, "This Device Type Expressions");
    LoadRequestSubtree(FindExpressionsFolder(deviceTypes, requestItem), deviceRoot, true);
    deviceRoot->setExpanded(true);

    QTreeWidgetItem* chosen = path.isEmpty() ? nullptr : GetRequestByPath(deviceRoot, path);
    setCurrentItem(chosen ? chosen : deviceRoot);
    scrollToItem(currentItem());
}

const CExprNode* ExpressionTree::SelectedExpression() const
{
    return Data<CExprNode>(currentItem());
}

QString ExpressionTree::SelectedPath() const
{
    // Stops below the branch root, so "B" in folder "A" gives "A/B" in either branch, the form
    // that Fill() takes. The root itself gives an empty path.
    QStringList names;
    for (const QTreeWidgetItem* item = currentItem(); item && item->parent(); item = item->parent())
        names.prepend(item->text(0));
    return names.join('/');
}

bool ExpressionTree::IsStockSelected() const
{
    const QTreeWidgetItem* top = currentItem();
    while (top && top->parent())
        top = top->parent();
    // Without the first test, a missing current item would match a stock root that is still null.
    return top && top == m_hStockRoot;
}
