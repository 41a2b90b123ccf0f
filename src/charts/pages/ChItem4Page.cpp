/*
 * Shows the index variables of the chosen expression as rows of name and value, with one edit
 * field for the current row. Typing goes straight into the row, so the rows hold the state and
 * StoreAssignments() rebuilds the caller's list from them on Back as well as on Next. The path and
 * the assignments are references, so initializePage() sees what the expression page has just
 * written there.
 */
#include "charts/pages/ChItem4Page.h"

#include "charts/pages/ExpressionIndexes.h"
#include "ui_ChItem4Page.h"

#include <platform/mibmodel/ExprNode.h>
#include <zusnmp/ChItPr.h>
#include <zusnmp/MibTree.h>

namespace {

enum Column { IndexColumn, ValueColumn };
constexpr int ColumnWidth = 150;

} // namespace

CChItem4Page::CChItem4Page(CMibTree& tree, QTreeWidgetItem* requestItem, const QString& path, QStringList& assignments)
    : m_ui(std::make_unique<Ui::ChItem4Page>()), m_tree(tree), m_hRequestItem(requestItem), m_path(path),
      m_assignments(assignments)
{
    m_ui->setupUi(this);
    setTitle("Set Expression - Expression Indexes");
    m_ui->indexes->setColumnWidth(IndexColumn, ColumnWidth);
    connect(m_ui->indexes, &QTreeWidget::currentItemChanged, this, &CChItem4Page::ShowValueOf);
    // The field has no row of its own: whatever is typed belongs to the current row, and with an
    // empty list it goes nowhere.
    connect(m_ui->value, &QLineEdit::textChanged, this, [this](const QString& value) {
        if (QTreeWidgetItem* row = m_ui->indexes->currentItem())
            row->setText(ValueColumn, value);
    });
}

CChItem4Page::CChItem4Page(CMibTree& tree, QTreeWidgetItem* requestItem, CChItPr& item)
    : CChItem4Page(tree, requestItem, item.m_strSource, item.m_IndexValues)
{
    m_pItem = &item;
    setTitle("Chart Item Properties - Expression Indexes");
}

CChItem4Page::~CChItem4Page()
{
    m_ui->indexes->disconnect(this); // The list outlives this part of the page, and signals as it goes.
}

void CChItem4Page::initializePage()
{
    // The expression is looked up anew at each arrival, since the path may have changed; without a
    // match the formula stays blank.
    const auto* expression = CMibTree::Data<CExprNode>(FindExpression(m_tree, m_hRequestItem, m_path));
    m_ui->path->setText(m_path);
    m_ui->formula->setPlainText(expression ? expression->m_expression : QString());
    m_ui->chartItem->setText(m_pItem ? m_pItem->m_strLabel : QString());
    m_ui->fields->setRowVisible(m_ui->chartItem, m_pItem != nullptr);

    m_ui->indexes->clear();
    for (const QString& assignment : std::as_const(m_assignments)) {
        // The split is at the first '=' and the rest is the value: "ifIndex=1=2" gives "ifIndex"
        // and "1=2". An entry without '=' gets no row and so is gone from the list after the next
        // StoreAssignments().
        if (assignment.contains('='))
            new QTreeWidgetItem(m_ui->indexes, {assignment.section('=', 0, 0), assignment.section('=', 1)});
    }
    m_ui->indexes->setCurrentItem(m_ui->indexes->topLevelItem(0));
    // Called directly as well, so that an empty list, whose current item is null, also clears and
    // disables the field.
    ShowValueOf(m_ui->indexes->currentItem());
    m_ui->value->setFocus();
}

/// What was typed survives Back, as far as the expression chosen then has the same variables.
void CChItem4Page::cleanupPage()
{
    StoreAssignments();
}

bool CChItem4Page::validatePage()
{
    StoreAssignments();
    return true;
}

void CChItem4Page::ShowValueOf(const QTreeWidgetItem* row)
{
    // Without the blocker, filling the field would emit textChanged and be treated as typing into
    // the current row.
    const QSignalBlocker blocker(m_ui->value);
    m_ui->value->setEnabled(row != nullptr);
    m_ui->value->setText(row ? row->text(ValueColumn) : QString());
    m_ui->value->selectAll();
}

void CChItem4Page::StoreAssignments()
{
    m_assignments.clear();
    for (int index = 0; index < m_ui->indexes->topLevelItemCount(); ++index) {
        const QTreeWidgetItem* row = m_ui->indexes->topLevelItem(index);
        m_assignments << row->text(IndexColumn) + '=' + row->text(ValueColumn);
    }
}
