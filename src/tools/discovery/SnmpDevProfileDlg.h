#pragma once

#include "tools/discovery/DiscoveryRecords.h"

#include <QDialog>

#include <memory>

namespace Ui {
class SnmpDevProfileDlg;
}

/// The settings of discovery. OK stores its options; the caller stores the profile.
class CSnmpDevProfileDlg : public QDialog {
public:
    CSnmpDevProfileDlg(QWidget* parent, DiscoveryProfile profile);
    ~CSnmpDevProfileDlg() override;

    /// With each range once.
    DiscoveryProfile Profile() const;

    void accept() override;

private:
    void ShowRanges();
    void OnAddRange();
    void OnEditRange();
    void OnDeleteRange();

    void ShowCredentials();
    QStringList CredentialNames() const;
    void OnAddCredential();
    void OnEditCredential();
    void OnDeleteCredential();

    void OnChooseDeviceType();
    void UpdateButtons();
    void Refuse(QWidget& field, const QString& message);
    bool SaveOptions() const;

    std::unique_ptr<Ui::SnmpDevProfileDlg> m_ui;
    DiscoveryProfile m_profile;
};
