#pragma once

#include "tools/profiles/ProfileListDlg.h"

/// The walk window's Settings: the list of walk profiles.
class CWalkProfileListDlg : public ProfileListDlg {
public:
    explicit CWalkProfileListDlg(QWidget* parent);

private:
    QList<QStringList> LoadRows() const override;
    void EditProfile(const QString& name) override;
};
