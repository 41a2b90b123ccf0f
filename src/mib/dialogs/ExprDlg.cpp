#include "mib/dialogs/ExprDlg.h"

#include "model/expressions/Expression.h"
#include "ui/Refusals.h"
#include "ui_ExprDlg.h"

#include <platform/registry/Utility.h>
#include <platform/system/Prompts.h>
#include <zusnmp/HelpTopics.h>

#include <vector>

namespace {

constexpr auto ExprDlgPlacement = "ChItEqDlgPlacement";
constexpr int MaxFormulaLength = 1024;

struct OperatorButton {
    const char* caption;
    const char* text;
};

const std::vector<OperatorButton> OperatorRows[] = {
    {{"+", " + "}, {"-", " - "}, {"*", " * "}, {"/", " / "}, {"^", " ^ "}, {"(", "("}, {")", ")"}},
    {{">", " > "}, {">=", " >= "}, {"<", " < "}, {"<=", " <= "}, {"==", " == "}, {"!=", " != "}},
    {{"abs( )", "abs("},
     {"int( )", "int("},
     {"sqrt( )", "sqrt"},
     {"exp( )", "exp("},
     {"ln( )", "ln("},
     {"log( )", "log("}},
    {{"sin( )", "sin("},
     {"cos( )", " cos("},
     {"tan( )", "tan("},
     {"min( , )", "min("},
     {"max( , )", "max("},
     {"pi", "pi"},
     {"e", "e"}},
};

} // namespace

CExprDlg::CExprDlg(QWidget* parent, const QString& name, const QString& expression, QStringList objects)
    : QDialog(parent), m_ui(std::make_unique<Ui::ExprDlg>()), m_objects(std::move(objects))
{
    m_ui->setupUi(this);
    Prompts::SetHelpTopic(this, ExpressionsHelpTopic);
    AddOperatorButtons();
    m_ui->name->setText(name);
    m_ui->expression->setPlainText(expression);
    m_ui->expression->moveCursor(QTextCursor::End);
    m_ui->expression->setFocus();
    for (const QString& label : std::as_const(m_objects))
        new QTreeWidgetItem(m_ui->objects, {label});

    connect(m_ui->insertObject, &QPushButton::clicked, this, &CExprDlg::InsertObject);
    CUtility::RestoreWindowPlacement(*this, ExprDlgPlacement);
}

CExprDlg::~CExprDlg() = default;

void CExprDlg::AddOperatorButtons()
{
    QWidget* previous = m_ui->expression;
    for (int row = 0; const auto& buttons : OperatorRows) {
        for (int column = 0; const OperatorButton& entry : buttons) {
            auto* button = new QPushButton(entry.caption);
            button->setAutoDefault(false);
            connect(button, &QPushButton::clicked, this, [this, text = entry.text] { Insert(text); });
            m_ui->operatorGrid->addWidget(button, row, column++);
            setTabOrder(std::exchange(previous, button), button);
        }
        ++row;
    }
}

QString CExprDlg::Expression() const
{
    // The field wraps a long formula, but the formula is one line.
    return m_ui->expression->toPlainText().replace('\n', ' ');
}

void CExprDlg::Insert(const QString& text)
{
    QTextCursor cursor = m_ui->expression->textCursor();
    cursor.setPosition(cursor.selectionEnd());
    cursor.insertText(text);
    m_ui->expression->setTextCursor(cursor);
    m_ui->expression->setFocus();
}

void CExprDlg::InsertObject()
{
    if (const QTreeWidgetItem* row = m_ui->objects->currentItem())
        Insert(row->text(0).trimmed());
}

void CExprDlg::accept()
{
    if (!CheckTextLength(m_ui->expression, MaxFormulaLength))
        return;
    if (const QString expression = Expression(); !expression.isEmpty()) {
        ExpressionVariables variables;
        for (int position = 0; position < m_objects.size(); ++position)
            variables[m_objects[position]] = position;
        const ValidatedExpression result = ValidateExpression(expression, variables);
        if (!result) {
            RefuseInput(m_ui->expression, result.error);
            return;
        }
        m_postfix = result.postfix;
    }
    QDialog::accept();
}

void CExprDlg::done(int result)
{
    CUtility::SaveWindowPlacement(*this, ExprDlgPlacement);
    QDialog::done(result);
}
