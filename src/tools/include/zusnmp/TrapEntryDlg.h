#pragma once

#include <zusnmp/TrapEntry.h>

#include <QDialog>

#include <memory>

namespace Ui {
class TrapEntryDlg;
}

/// Shows a received trap, and names its bindings from its definition in the pre-loaded MIBs.
class ZUSNMP_EXPORT CTrapEntryDlg : public QDialog {
public:
    /// It keeps a copy, because logs drop their oldest traps while it is open.
    explicit CTrapEntryDlg(CTrapEntry trap, QWidget* parent = nullptr);
    ~CTrapEntryDlg() override;

    void done(int result) override;

private:
    void DisplayTrapEntry();
    void OnBnClickedConfigureMIBs();
    void SaveWindow() const;
    void RestoreWindow();

    const CTrapEntry m_trap;
    const std::unique_ptr<Ui::TrapEntryDlg> m_ui;
};
