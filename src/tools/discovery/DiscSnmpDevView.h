#pragma once

#include <QWidget>

#include <memory>

class CDiscSnmpDevDlg;

namespace Ui {
class DiscSnmpDevView;
}

/// The discovery dialog below a header with its status and counts.
class CDiscSnmpDevView : public QWidget {
public:
    CDiscSnmpDevView();
    ~CDiscSnmpDevView() override;

    CDiscSnmpDevDlg& Dialog() const;

private:
    void UpdateStatus();

    std::unique_ptr<Ui::DiscSnmpDevView> m_ui;
};
