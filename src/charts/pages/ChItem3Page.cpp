/*
 * Lets the user pick an expression in a wizard page and writes its path and index assignments into
 * variables the caller owns. The tree is refilled at each arrival through currentIdChanged, and
 * validatePage() copies a chosen stock expression into the device type before it stores the path.
 * Such copies stay provisional in m_import until the wizard finishes, when they are kept, undone
 * or handed to the sheet's import.
 */
#include "charts/pages/ChItem3Page.h"

#include "charts/pages/ExpressionIndexes.h"
#include "ui_ChItem3Page.h"

#include <platform/system/Prompts.h>
#include <zusnmp/ChItPr.h>

#include <QWizard>

CChItem3Page::CChItem3Page(CMibTree& tree, QTreeWidgetItem* requestItem, QString& path, QStringList& assignments)
    : m_ui(std::make_unique<Ui::ChItem3Page>()), m_tree(tree), m_hRequestItem(requestItem), m_path(path),
      m_assignments(assignments), m_import(tree, requestItem)
{
    m_ui->setupUi(this);
    setTitle("Set Expression - Choose Expression");
    connect(m_ui->expressions, &QTreeWidget::currentItemChanged, this, &CChItem3Page::ShowSelection);
}

// The item's own source and index values serve as the caller's variables, so Next changes the item
// directly. A caller that wants Cancel to leave the item alone has to pass a copy.
CChItem3Page::CChItem3Page(CMibTree& tree, QTreeWidgetItem* requestItem, CChItPr& item, ExpressionImport& sheetImport)
    : CChItem3Page(tree, requestItem, item.m_strSource, item.m_IndexValues)
{
    m_pItem = &item;
    m_sheetImport = &sheetImport;
    setTitle("Chart Item Properties - Expression");
}

CChItem3Page::~CChItem3Page()
{
    m_ui->expressions->disconnect(this); // The tree outlives this part of the page, and signals as it goes.
}

void CChItem3Page::initializePage()
{
    // Each time the page is reached going forward; one connection is enough.
    wizard()->disconnect(this);
    // QWizard calls initializePage() before it emits currentIdChanged, so this connection already
    // catches the arrival that made it, and the tree is filled then.
    connect(wizard(), &QWizard::currentIdChanged, this, &CChItem3Page::OnWizardChangedPage);
    connect(wizard(), &QDialog::finished, this, &CChItem3Page::OnWizardFinished);

    const QString label = m_pItem ? m_pItem->m_strLabel : QString();
    m_ui->chartItem->setText(label);
    m_ui->itemRow->setRowVisible(m_ui->chartItem, !label.isEmpty());
}

/// Also after Back, when the device type may have gained an expression.
void CChItem3Page::OnWizardChangedPage()
{
    if (wizard()->currentPage() == this)
        FillTree();
}

void CChItem3Page::OnWizardFinished(int result)
{
    if (result != QDialog::Accepted)
        m_import.Undo();
    else if (m_sheetImport)
        m_import.HandOver(*m_sheetImport);
    else
        m_import.Keep();
}

void CChItem3Page::FillTree()
{
    m_ui->expressions->Fill(m_stock, m_tree, m_hRequestItem, m_path);
    // Any change of the current row while the tree fills runs ShowSelection(), which overwrites
    // this field, so the stored path goes in last.
    m_ui->path->setText(m_path);
}

void CChItem3Page::ShowSelection()
{
    const CExprNode* expression = m_ui->expressions->SelectedExpression();
    m_ui->path->setText(expression ? m_ui->expressions->SelectedPath() : QString());
    m_ui->formula->setPlainText(expression ? expression->m_expression : QString());
}

bool CChItem3Page::validatePage()
{
    if (!CMibTree::IsExpressionRequest(m_ui->expressions->currentItem())) {
        Prompts::Warning(this, "Select an expression from the available expressions!");
        return false;
    }

    const QString path = m_ui->expressions->SelectedPath();
    const std::optional<CExprRequestObj> stock =
        m_ui->expressions->IsStockSelected() ? m_stock.Find(path) : std::nullopt;
    // A refused copy keeps the page open with m_path untouched, so the path does not name an
    // expression the device type lacks.
    if (stock && !m_import.Copy(this, *stock))
        return false;

    m_path = path;
    if (m_pItem)
        m_pItem->m_nKind = ChartItemKind::Expression;
    GetExpressionIndexes(&m_tree, m_hRequestItem, m_path, m_assignments);
    return true;
}
