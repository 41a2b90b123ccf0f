/*
 * Writes stock expressions straight into the tree and records for each change a step that reverses
 * it. Copy() finds or creates the item, then replaces its content. The steps pile up until Keep()
 * drops them, Undo() runs them or HandOver() passes them to another import.
 */
#include "charts/pages/ExpressionImport.h"

#include "charts/pages/ExpressionIndexes.h"

#include <platform/mibmodel/ExprRequestObj.h>
#include <platform/system/Prompts.h>
#include <zusnmp/MibTree.h>

namespace {

using Objects = std::vector<std::shared_ptr<CMibNode>>;

// Serves both directions: Replace() puts the copies in with it, and its undo step puts the former
// data and nodes back.
void SetContent(CMibTree& tree, QTreeWidgetItem* item, std::shared_ptr<CItemData> expression, const Objects& objects)
{
    CMibTree::SetItemData(item, std::move(expression));
    CMibTree::RemoveAllChidren(item);
    for (const auto& object : objects)
        tree.Insert(ItemKind::MibObject, item, object);
    if (objects.empty())
        CMibTree::ItemHasNoChildren(item);
}

} // namespace

ExpressionImport::ExpressionImport(CMibTree& tree, QTreeWidgetItem* requestItem)
    : m_tree(tree), m_root(CMibTree::GetParentRootItem(requestItem))
{}

bool ExpressionImport::Copy(QWidget* parent, const CExprRequestObj& expression)
{
    QTreeWidgetItem* folder = FindExpressionsFolder(m_tree, m_root);
    if (!folder)
        return false;

    const QString name = expression.m_name.section('/', -1);
    QTreeWidgetItem* item = FindExpression(m_tree, m_root, expression.m_name);
    const auto* present = CMibTree::Data<CExprNode>(item);
    // An equal formula is replaced without a question, although its objects may differ.
    if (present && present->m_expression != expression.m_expression.m_expression &&
        !Prompts::Confirm(parent,
                          QString("Do you want to replace the expression \"%1\" with the stock expression?").arg(name)))
        return false;

    if (!item)
        item = Create(folder, expression.m_name);
    if (!CMibTree::IsExpressionRequest(item)) {
        Prompts::Error(parent, QString("Failed to copy Stock Expression \"%1\".").arg(name));
        return false;
    }
    Replace(item, expression);
    return true;
}

QTreeWidgetItem* ExpressionImport::Create(QTreeWidgetItem* folder, const QString& path)
{
    QStringList names = path.split('/');
    // Descends through what exists. For "A/B/C" with only A present, `folder` ends at A and B is
    // the topmost new item, so deleting B undoes the whole path.
    while (!names.isEmpty() && CMibTree::GetChildByName(folder, names.first()))
        folder = CMibTree::GetChildByName(folder, names.takeFirst());
    // No name is left when something other than an expression already stands at the path. Copy()
    // reports the null as a failure.
    if (names.isEmpty() || CMibTree::IsRequestObject(folder))
        return nullptr;

    QTreeWidgetItem* current = m_tree.currentItem();
    QTreeWidgetItem* item = m_tree.WalkRequestPath(folder, names.join('/'), true);
    m_tree.setCurrentItem(current);
    if (QTreeWidgetItem* created = CMibTree::GetChildByName(folder, names.first())) {
        CMibTree::ItemHasChildren(folder);
        m_undoSteps.push_back([created] { CMibTree::DeleteItem(created); });
    }
    return item;
}

void ExpressionImport::Replace(QTreeWidgetItem* item, const CExprRequestObj& expression)
{
    Objects before;
    for (const QTreeWidgetItem* child : m_tree.Children(item)) {
        if (auto object = std::dynamic_pointer_cast<CMibNode>(CMibTree::GetItemData(child)))
            before.push_back(std::move(object));
    }
    // Holds the item as a plain pointer, so the item must still exist when the step runs.
    m_undoSteps.push_back(
        [&tree = m_tree, item, data = CMibTree::GetItemData(item), before] { SetContent(tree, item, data, before); });

    Objects copies;
    for (const CMibNode& object : expression.m_mibNodes)
        copies.push_back(std::make_shared<CMibNode>(object));
    SetContent(m_tree, item, std::make_shared<CExprNode>(expression.m_expression), copies);
}

void ExpressionImport::Keep()
{
    if (!m_undoSteps.empty())
        CMibTree::SetModified(m_root);
    m_undoSteps.clear();
}

void ExpressionImport::Undo()
{
    // Newest first: a created item gets its former content back before the step that deletes it,
    // which would leave the pointer dangling.
    for (; !m_undoSteps.empty(); m_undoSteps.pop_back())
        m_undoSteps.back()();
}

void ExpressionImport::HandOver(ExpressionImport& outer)
{
    // Appended in order, so that undoing backwards still works. The outer Keep() marks its own
    // root, so both imports must belong to the same device type.
    outer.m_undoSteps.insert(outer.m_undoSteps.end(), m_undoSteps.begin(), m_undoSteps.end());
    m_undoSteps.clear();
}
