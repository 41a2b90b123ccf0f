#pragma once

#include <platform/mibmodel/ExprRequestObj.h>
#include <platform/mibmodel/LTreeNode.h>

#include <optional>

/// The requests of the stock file "ChartWizard.dat". There are none when it cannot be read.
class StockExpressions {
public:
    StockExpressions();

    const LTreeNode& Requests() const { return m_StockRequests; }

    /// Their folder "Expressions", or null.
    LTreeNode* Folder() const;

    /// A copy of the expression at a path below that folder, named by that path.
    std::optional<CExprRequestObj> Find(const QString& path) const;

private:
    LTreeNode m_StockRequests;
};
