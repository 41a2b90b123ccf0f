#pragma once

#include <QDialog>

#include <functional>

class CEditFormView;
class CListRequestView;

/// "SNMP Set": a small running form with the values of a list's or table's row, and the button that sets them.
class CSnmpSetDlg : public QDialog {
public:
    /// `createControls` fills the form. `view` is refreshed after each SET.
    CSnmpSetDlg(CListRequestView& view, const std::function<void(CEditFormView&)>& createControls);

    /// Refused while a SET is in progress.
    void reject() override;

private:
    CEditFormView* m_form;
};
