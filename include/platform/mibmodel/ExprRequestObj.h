#pragma once

#include <platform/mibmodel/ExprNode.h>
#include <platform/mibmodel/MibNode.h>

/// A copy of an expression request, on its way to another device type.
class CExprRequestObj {
public:
    QString m_name; ///< For an expression that a chart or a form uses, its path below "Expressions".
    CExprNode m_expression;
    CMibNodeList m_mibNodes;
};

using CExprRequestObjList = std::vector<CExprRequestObj>;
