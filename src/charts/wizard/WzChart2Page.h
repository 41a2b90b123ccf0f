#pragma once

#include "charts/pages/ExpressionImport.h"
#include "charts/pages/WzPropPage.h"

#include <memory>

class StockExpressions;

namespace Ui {
class WzChart2Page;
}

/// "Select Chart Item Expression". Next copies a stock expression into the device type of `folder`; choosing anew,
/// going back beyond this page and cancelling the wizard take the copy back.
class CWzChart2Page : public CWzPropPage {
public:
    CWzChart2Page(const StockExpressions& stock, CMibTree& tree, QTreeWidgetItem* folder);
    ~CWzChart2Page() override;

    /// These two tell of the chosen expression, once the page has been left with Next.
    QString Path() const;
    QString Postfix() const;

    /// For when the chart has been made.
    void KeepCopiedExpression() { m_import.Keep(); }

    void cleanupPage() override;
    bool validatePage() override;

private:
    void ShowSelection();

    std::unique_ptr<Ui::WzChart2Page> m_ui;
    const StockExpressions& m_stock;
    ExpressionImport m_import;
};
