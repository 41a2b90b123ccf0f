/*
 * Shows a control's expression as read-only text and replaces it through a two-page wizard. Both
 * the control and the wizard's result enter through SetExpression(), which keeps the path and
 * index assignments and rebuilds the text. Nothing reaches the control until Store() is called.
 */
#include "editor/forms/pages/ExpressionField.h"

#include "charts/pages/ChItem3Page.h"
#include "charts/pages/ChItem4Page.h"
#include "charts/pages/ExpressionIndexes.h"
#include "charts/pages/WzPropSheet.h"
#include "editor/forms/EditFormDoc.h"

#include <QGridLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

ExpressionField::ExpressionField(QWidget* parent) : QWidget(parent), m_text(new QPlainTextEdit)
{
    constexpr int VisibleLines = 5;
    m_text->setObjectName("expressionText");
    m_text->setReadOnly(true);
    m_text->setTabChangesFocus(true);
    m_text->setFixedHeight(VisibleLines * fontMetrics().lineSpacing());

    auto* choose = new QPushButton("Set Expression...");
    // Inside a dialog a push button is auto-default, so Enter could otherwise open the wizard.
    choose->setAutoDefault(false);
    connect(choose, &QPushButton::clicked, this, &ExpressionField::Choose);

    // The layout gives the label, button and text box this widget as their parent, which then owns
    // them.
    auto* layout = new QGridLayout(this);
    layout->setContentsMargins({});
    layout->addWidget(new QLabel("Arithmetic expression:"), 0, 0);
    layout->addWidget(choose, 0, 1, Qt::AlignRight);
    layout->addWidget(m_text, 1, 0, 1, 2);
}

void ExpressionField::SetExpression(const CEditFormDoc& document, const QString& path, const QStringList& assignments)
{
    m_document = &document;
    m_path = path;
    // Without a path the assignments mean nothing and are dropped. For a path with assignments A
    // and B the last line of the text ends in "A;B;". If no formula is found, that part stays
    // blank.
    m_assignments = path.isEmpty() ? QStringList() : assignments;
    const std::optional<QString> formula = GetExpressionIndexes(&document.Tree(), document.Item(), path, m_assignments);

    QString text = "Path:\t" + path + "\r\nExpr.:\t " + formula.value_or(QString()) + "\r\nIndexes:\t ";
    for (const QString& assignment : m_assignments)
        text += assignment + ';';
    m_text->setPlainText(text);
}

void ExpressionField::SetExpression(const CEditFormDoc& document, const CCtrlRectTracker& control)
{
    // m_strings can hold other data when the control has no expression, such as the colour and
    // font of a text control. The empty path keeps it from being taken for assignments.
    SetExpression(document, control.m_isExpression ? control.m_valueName : QString(), control.m_strings);
}

void ExpressionField::Store(CCtrlRectTracker& control) const
{
    if (m_path.isEmpty())
        return;
    control.m_isExpression = true;
    control.m_valueName = m_path;
    control.m_strings = m_assignments;
}

// Needs an earlier SetExpression() call, as m_document is null until then. The pages work on local
// copies, so cancelling leaves the field as it was.
void ExpressionField::Choose()
{
    QString path = m_path;
    QStringList assignments = m_assignments;
    WzPropSheet wizard("Displayed Value", this);
    wizard.addPage(new CChItem3Page(m_document->Tree(), m_document->Item(), path, assignments));
    wizard.addPage(new CChItem4Page(m_document->Tree(), m_document->Item(), path, assignments));
    if (wizard.exec() == QDialog::Accepted)
        SetExpression(*m_document, path, assignments);
}
