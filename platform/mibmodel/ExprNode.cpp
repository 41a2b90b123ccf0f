/*
 * Loads and saves both fields through one shared list, so the order in which they are visited
 * matches.
 */
#include <platform/mibmodel/ExprNode.h>

#include "mibmodel/Record.h"

namespace {

constexpr auto ExprNodeFields = [](auto& node, auto visit) { visit(node.m_expression, node.m_postfix); };

} // namespace

bool CExprNode::Load(zuStream& stream)
{
    return Record::Load(stream, *this, ExprNodeFields);
}

void CExprNode::Save(zuStream& stream) const
{
    Record::Save(stream, *this, ExprNodeFields);
}
