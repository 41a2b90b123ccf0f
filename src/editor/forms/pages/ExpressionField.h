#pragma once

#include <QWidget>

class CCtrlRectTracker;
class CEditFormDoc;
class QPlainTextEdit;

/// Shows the expression of a control, and lets the user choose another in the "Displayed Value" wizard.
class ExpressionField : public QWidget {
public:
    explicit ExpressionField(QWidget* parent = nullptr);

    /// The document must outlive the field.
    void SetExpression(const CEditFormDoc& document, const QString& path, const QStringList& assignments);
    void SetExpression(const CEditFormDoc& document, const CCtrlRectTracker& control);

    /// While there is no expression the control keeps whatever it shows.
    void Store(CCtrlRectTracker& control) const;

private:
    void Choose();

    const CEditFormDoc* m_document = nullptr;
    QPlainTextEdit* m_text;
    QString m_path;
    QStringList m_assignments;
};
