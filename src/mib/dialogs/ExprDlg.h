#pragma once

#include <QDialog>
#include <QStringList>

#include <memory>

namespace Ui {
class ExprDlg;
}

/// "Edit Expression": the formula of an expression request over the MIB objects attached to it.
class CExprDlg : public QDialog {
public:
    /// `objects` are the full labels that the formula may use.
    CExprDlg(QWidget* parent, const QString& name, const QString& expression, QStringList objects);
    ~CExprDlg() override;

    QString Expression() const;

    /// Known once the dialog is accepted.
    const QString& Postfix() const { return m_postfix; }

    void accept() override;
    void done(int result) override;

private:
    void AddOperatorButtons();
    void Insert(const QString& text);
    void InsertObject();

    std::unique_ptr<Ui::ExprDlg> m_ui;
    QStringList m_objects;
    QString m_postfix;
};
