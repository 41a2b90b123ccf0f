#pragma once

#include "model/forms/PollingSettings.h"

#include <QDialog>

#include <memory>

namespace Ui {
class FormPropDlg;
}

class CFormPropDlg : public QDialog {
public:
    CFormPropDlg(const QString& title, const PollingSettings& polling, QWidget* parent);
    ~CFormPropDlg() override;

    void SetAccess(bool locked, bool titleEditable);

    QString Title() const;
    PollingSettings Polling() const;

    /// The title is also the name of the request, and follows the rule for names.
    void accept() override;

private:
    std::unique_ptr<Ui::FormPropDlg> m_ui;
};
