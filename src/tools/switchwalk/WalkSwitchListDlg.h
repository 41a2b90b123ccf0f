#pragma once

#include "tools/profiles/ProfileListDlg.h"

/// The dialog "Switch Station Locator": the list of switches.
class CWalkSwitchListDlg : public ProfileListDlg {
public:
    explicit CWalkSwitchListDlg(QWidget* parent);

private:
    QList<QStringList> LoadRows() const override;
    void EditProfile(const QString& name) override;
};
