#pragma once

#include <platform/mibmodel/TrapNode.h>

#include <QDialog>

#include <memory>

namespace Ui {
class EditTrapNodeDlg;
}

/// "New Trap": defines a trap that no compiled MIB has.
class CEditTrapNodeDlg : public QDialog {
public:
    explicit CEditTrapNodeDlg(QWidget* parent);
    ~CEditTrapNodeDlg() override;

    CTrapNode Trap() const;

    void accept() override;

private:
    bool CheckInput();

    std::unique_ptr<Ui::EditTrapNodeDlg> m_ui;
};
