/*
 * Shows the formula of the current expression and, on Next, copies a stock expression through
 * m_import. Both validatePage() and cleanupPage() undo the earlier copy, so going back and forth
 * does not pile up copies.
 */
#include "charts/wizard/WzChart2Page.h"

#include "charts/pages/StockExpressions.h"
#include "ui_WzChart2Page.h"

#include <platform/system/Prompts.h>

CWzChart2Page::CWzChart2Page(const StockExpressions& stock, CMibTree& tree, QTreeWidgetItem* folder)
    : m_ui(std::make_unique<Ui::WzChart2Page>()), m_stock(stock), m_import(tree, folder)
{
    m_ui->setupUi(this);
    m_ui->expressions->Fill(stock, tree, folder);
    connect(m_ui->expressions, &QTreeWidget::currentItemChanged, this, &CWzChart2Page::ShowSelection);
}

CWzChart2Page::~CWzChart2Page()
{
    m_ui->expressions->disconnect(this); // The tree outlives this part of the page, and signals as it goes.
}

QString CWzChart2Page::Path() const
{
    return m_ui->expressions->SelectedPath();
}

// Needs a selected expression, which validatePage() has made sure of before it lets the page be
// left.
QString CWzChart2Page::Postfix() const
{
    return m_ui->expressions->SelectedExpression()->m_postfix;
}

void CWzChart2Page::ShowSelection()
{
    const CExprNode* expression = m_ui->expressions->SelectedExpression();
    m_ui->formula->setPlainText(expression ? expression->m_expression : QString());
}

/// A wizard that is cancelled cleans up every page that was visited.
void CWzChart2Page::cleanupPage()
{
    m_import.Undo();
}

bool CWzChart2Page::validatePage()
{
    const CExprNode* expression = m_ui->expressions->SelectedExpression();
    if (!expression || expression->m_expression.isEmpty()) {
        Prompts::Error(this, "Please select an expression.");
        return false;
    }

    // After Back from a later page the copy of the earlier choice is still there, so it goes
    // before another is made.
    m_import.Undo();
    const std::optional<CExprRequestObj> stock =
        m_ui->expressions->IsStockSelected() ? m_stock.Find(Path()) : std::nullopt;
    // Without a stock expression there is nothing to copy and the page is left; otherwise a failed
    // copy keeps the user here.
    return !stock || m_import.Copy(this, *stock);
}
