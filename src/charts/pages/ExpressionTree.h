#pragma once

#include <zusnmp/MibTree.h>

class CExprNode;
class StockExpressions;

/// Offers the stock expressions and those of a device type, in two branches, for one to be chosen.
class ExpressionTree : public CMibTree {
public:
    explicit ExpressionTree(QWidget* parent = nullptr);

    /// `requestItem` is an item of the device type in `deviceTypes`. That type's expression at `path` gets selected
    /// or, when there is none, its branch.
    void Fill(const StockExpressions& stock, CMibTree& deviceTypes, QTreeWidgetItem* requestItem,
              const QString& path = {});

    /// Null unless an expression is selected.
    const CExprNode* SelectedExpression() const;

    /// The place of the selected item in its branch.
    QString SelectedPath() const;

    bool IsStockSelected() const;

private:
    QTreeWidgetItem* m_hStockRoot = nullptr;
};
