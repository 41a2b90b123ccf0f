#pragma once

#include <platform/mibmodel/MibNode.h>

#include <QDialog>

#include <memory>

namespace Ui {
class EditMibNodeDlg;
}

/// "New MIB Object": defines an object that no compiled MIB has.
class CEditMibNodeDlg : public QDialog {
public:
    /// What the request that is to hold the object asks of it.
    struct Constraints {
        bool numeric = false;
        bool tableColumn = false;
        QString tableEntryOid{}; ///< Empty when any table will do.
    };

    CEditMibNodeDlg(QWidget* parent, Constraints constraints);
    ~CEditMibNodeDlg() override;

    /// The object, once the dialog is accepted.
    CMibNode Node() const;

    void accept() override;
    void done(int result) override;

private:
    void FillChoices();
    bool IsInteger() const;
    const CMibEnum* SelectedValue() const;
    void EditValue(const CMibEnum* value);
    void DeleteValue();
    void ShowValues();
    void UpdateEnabling();
    bool CheckInput();

    std::unique_ptr<Ui::EditMibNodeDlg> m_ui;
    Constraints m_constraints;
    CMibEnumArray m_values;
};
