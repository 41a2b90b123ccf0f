#pragma once

#include <platform/mibmodel/ExprRequestObj.h>

#include <QStringList>

#include <optional>

class LTreeNode;

// What a running request copies from its device type's tree.

/// The MIB objects below a request, in their order.
CMibNodeArray GetRequestObjects(const LTreeNode& request);

/// The expression with that path below "Expressions" in the request's device type; nothing when there is none.
std::optional<CExprRequestObj> GetRequestExpression(const LTreeNode& request, const QString& path);

/// Puts the values of assignments like "i=3" in place of the index variables, in the objects and in the postfix text.
void AssignIndexValues(CExprRequestObj& expression, const QStringList& assignments);
