#pragma once

#include <platform/app/BaseChildFrame.h>
#include <zusnmp/Export.h>

#include <functional>

class CWalkStatusDlg;
class CWalkView;

/// Tells the console how a MIB walk window is made.
ZUSNMP_EXPORT void RegisterWalkDocTemplate();

/// Opens one more such window. Null, after a message, when it cannot be made.
ZUSNMP_EXPORT CBaseChildFrame* AddWalkChildWindow();

/// The window "SNMP MIB Walker", with the walk's commands. Several may be open, each with an engine of its own.
class ZUSNMP_EXPORT CWalkFrm : public CBaseChildFrame {
public:
    CWalkFrm();

    CWalkStatusDlg& Dialog() const;

    // Each command does nothing in a state to which it does not apply.
    void OnWalkBtn0(); ///< Start.
    void OnWalkBtn1(); ///< Stop.
    void OnClear();
    void OnWalkBtn13(); ///< Settings.
    void OnWalkBtn5();  ///< Show the list.
    void OnWalkBtn17(); ///< Show the tree.
    void OnWalkBtn12(); ///< Set the selected value.
    void OnWalkBtn18(); ///< Identify the tree's nodes.
    void OnWalkSave();
    void OnPrintCurrentData();
    void OnPrintCurrentScreen();
    void OnPrintCurrentScreenToClipboard();

protected:
    void OnClose() override;

private:
    using Rule = std::function<bool(const CWalkStatusDlg&)>;

    /// A command with `checked` shows pressed, or with a check mark, while that holds.
    void AddCommand(QWidget& bar, const QString& icon, const QString& text, void (CWalkFrm::*run)(),
                    const Rule& enabled = {}, const Rule& checked = {});
    void AddWalkCommands();
    void AddResultCommands();
    void AddPrintCommands();

    CWalkView* m_view;
};
