#pragma once

#include <platform/app/BaseChildFrame.h>
#include <zusnmp/Export.h>

class CDiscSnmpDevDlg;
class CDiscSnmpDevView;

/// Tells the console how a discovery window is made.
ZUSNMP_EXPORT void RegisterDiscSnmpDevDocTemplate();

/// Opens one more such window, which does nothing until it is started. Null, after a message, when it cannot be made.
ZUSNMP_EXPORT CBaseChildFrame* AddDiscSnmpDevChildWindow();

/// The window "Discover SNMP Devices...". However it goes, it ends its run and keeps what was found.
class ZUSNMP_EXPORT CDiscSnmpDevFrm : public CBaseChildFrame {
public:
    CDiscSnmpDevFrm();
    ~CDiscSnmpDevFrm() override;

    CDiscSnmpDevDlg& Dialog() const;

    void OnDiscSnmpDevBtn0(); ///< Start.
    void OnDiscSnmpDevBtn1(); ///< Stop.
    void OnClear();
    void OnDiscSnmpDevBtn13(); ///< Settings.
    void OnPrintCurrentScreenToClipboard();

protected:
    void OnClose() override;

private:
    void OnPrint();
    void UpdateCommands();

    CDiscSnmpDevView* m_view;
    QAction* m_start;
    QAction* m_stop;
    QAction* m_clear;
    QAction* m_settings;
    QAction* m_print;
};
