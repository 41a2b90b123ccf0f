#pragma once

#include <platform/widgets/PropertySheet.h>
#include <zusnmp/WalkSwitchProfile.h>

#include <memory>

namespace Ui {
class WalkSwitchProfileDlg;
}

/// The page on which a switch profile is edited.
class CWalkSwitchProfileDlg : public PropertyPage {
public:
    /// Applying the page writes into `profile`, which is a new one when it has no name.
    explicit CWalkSwitchProfileDlg(CWalkSwitchProfile& profile);
    ~CWalkSwitchProfileDlg() override;

    bool OnApply() override;

private:
    CWalkSwitchProfile ReadFields() const;
    void TakeExistingDevice();

    std::unique_ptr<Ui::WalkSwitchProfileDlg> m_ui;
    CWalkSwitchProfile& m_profile;
};
