#include "editor/mib/RequestClipboard.h"

#include "charts/pages/ChartPropertiesEditing.h"
#include "charts/pages/ExpressionIndexes.h"
#include "editor/mib/EditorItems.h"

#include <platform/system/Prompts.h>

#include <algorithm>

namespace {

using Item = QTreeWidgetItem;

CMibNodeList CopyMibNodes(const CMibTree& tree, const Item* request)
{
    CMibNodeList nodes;
    for (const Item* child : tree.Children(request)) {
        if (const auto* node = CMibTree::Data<CMibNode>(child))
            nodes.push_back(*node);
    }
    return nodes;
}

/// A request of a damaged file may lack its record.
template <typename Record>
Record CopyRecord(const Item* request)
{
    const auto* record = CMibTree::Data<Record>(request);
    return record ? *record : Record();
}

void CopyRequest(CMibTree& tree, Item* request, CListRequestObj& copy)
{
    copy.m_mibNodes = CopyMibNodes(tree, request);
}

void CopyRequest(CMibTree&, Item* request, CTrapRequestObj& copy)
{
    copy.m_trap = CopyRecord<CTrapNode>(request);
}

void CopyRequest(CMibTree& tree, Item* request, CExprRequestObj& copy)
{
    copy.m_expression = CopyRecord<CExprNode>(request);
    copy.m_mibNodes = CopyMibNodes(tree, request);
}

template <typename Model>
void CopyRequest(CMibTree& tree, Item* request, ModelRequestObj<Model>& copy)
{
    copy.m_model = CopyRecord<Model>(request);
    CopyExpressions(copy.m_model, copy.m_expressions, tree, request);
    copy.m_mibNodes = CopyMibNodes(tree, request);
}

void PasteMibNodes(CMibTree& tree, Item* request, const CMibNodeList& nodes)
{
    CMibTree::ItemHasNoChildren(request);
    for (const CMibNode& node : nodes)
        tree.Insert(ItemKind::MibObject, request, std::make_shared<CMibNode>(node));
}

/// The item may be an existing expression, which keeps the objects that it has.
void PasteExpression(CMibTree& tree, Item* item, CExprRequestObj copy)
{
    CMibTree::SetItemData(item, std::make_shared<CExprNode>(copy.m_expression));
    std::erase_if(copy.m_mibNodes, [item](const CMibNode& node) { return CMibTree::HasSameChild(item, node); });
    PasteMibNodes(tree, item, copy.m_mibNodes);
}

bool WantsExpression(CMibTree& tree, const Item* existing, const CExprRequestObj& copy, const Item* pasted)
{
    const QString noun = RequestNoun(CMibTree::GetRequestType(pasted)).toLower();
    if (!existing) {
        return Prompts::Confirm(&tree, QString("Do you want to paste the expression \"%1\" with the pasted %2 \"%3\"?")
                                           .arg(copy.m_name, noun, pasted->text(0)));
    }
    const auto* expression = CMibTree::Data<CExprNode>(existing);
    return expression && expression->m_expression != copy.m_expression.m_expression &&
           Prompts::Confirm(&tree, QString("The expression \"%1\" already exists with another formula.\n"
                                           "Do you want to replace it with that of the pasted %2 \"%3\"?")
                                       .arg(copy.m_name, noun, pasted->text(0)));
}

void PasteFormOrChartExpressions(CMibTree& tree, Item* pasted, const CExprRequestObjList& expressions)
{
    Item* folder = tree.WalkRequestPath(CMibTree::GetParentRootItem(pasted), "Expressions");
    if (!folder)
        return;
    for (const CExprRequestObj& copy : expressions) {
        if (!WantsExpression(tree, tree.WalkRequestPath(folder, copy.m_name), copy, pasted))
            continue;
        Item* item = tree.WalkRequestPath(folder, copy.m_name, true);
        if (CMibTree::IsExpressionRequest(item))
            PasteExpression(tree, item, copy);
        else
            Prompts::Error(&tree, QString("Failed to paste the expression \"%1\".").arg(copy.m_name));
    }
}

void PasteRequest(CMibTree& tree, Item* item, const CListRequestObj& copy)
{
    PasteMibNodes(tree, item, copy.m_mibNodes);
}

void PasteRequest(CMibTree&, Item* item, const CTrapRequestObj& copy)
{
    CMibTree::SetItemData(item, std::make_shared<CTrapNode>(copy.m_trap));
    CMibTree::ItemHasNoChildren(item);
}

void PasteRequest(CMibTree& tree, Item* item, const CExprRequestObj& copy)
{
    PasteExpression(tree, item, copy);
}

template <typename Model>
void PasteRequest(CMibTree& tree, Item* item, const ModelRequestObj<Model>& copy)
{
    CMibTree::SetItemData(item, std::make_shared<Model>(copy.m_model));
    SetRequestName(item, item->text(0));
    PasteMibNodes(tree, item, copy.m_mibNodes);
    PasteFormOrChartExpressions(tree, item, copy.m_expressions);
    tree.LoadChildren(item);
}

} // namespace

RequestClipboard& RequestClipboard::Get()
{
    static RequestClipboard clipboard;
    return clipboard;
}

template <typename Use>
void RequestClipboard::WithCopies(RequestType type, Use use)
{
    switch (type) {
    case RequestType::List:
        return use(m_ListRequestList, ItemKind::List);
    case RequestType::Table:
        return use(m_TableRequestList, ItemKind::Table);
    case RequestType::Chart:
        return use(m_ChartRequestList, ItemKind::Chart);
    case RequestType::Trap:
        return use(m_TrapRequestList, ItemKind::Trap);
    case RequestType::Form:
        return use(m_FormRequestList, ItemKind::Form);
    case RequestType::Expression:
        return use(m_ExprRequestList, ItemKind::Expression);
    case RequestType::None:
        return;
    }
}

void RequestClipboard::Copy(CMibTree& tree, const QList<Item*>& items)
{
    WithCopies(CMibTree::GetRequestType(items.value(0)), [&](auto& copies, ItemKind kind) {
        copies.clear();
        for (Item* item : items) {
            if (!CMibTree::IsKind(item, kind))
                continue;
            tree.LoadRequest(item);
            auto& copy = copies.emplace_back();
            copy.m_name = item->text(0);
            CopyRequest(tree, item, copy);
        }
    });
}

Item* RequestClipboard::Paste(CMibTree& tree, Item* folder)
{
    Item* item = nullptr;
    WithCopies(CMibTree::GetRequestType(folder), [&](auto& copies, ItemKind kind) {
        for (const auto& copy : std::exchange(copies, {})) {
            item = tree.Insert(kind, folder, UniqueRequestName(tree, folder, copy.m_name));
            ShowAddedChildren(folder);
            PasteRequest(tree, item, copy);
        }
    });
    return item;
}

size_t RequestClipboard::Count(RequestType type)
{
    size_t count = 0;
    WithCopies(type, [&](const auto& copies, ItemKind) { count = copies.size(); });
    return count;
}
