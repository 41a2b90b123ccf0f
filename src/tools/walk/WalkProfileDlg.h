#pragma once

#include "tools/walk/WalkProfile.h"

#include <QDialog>

#include <memory>

namespace Ui {
class WalkProfileDlg;
}

/// Edits a walk profile; one without a name is new.
class CWalkProfileDlg : public QDialog {
public:
    CWalkProfileDlg(QWidget* parent, const CWalkProfile& profile);
    ~CWalkProfileDlg() override;

    CWalkProfile Profile() const;

    void accept() override;

private:
    void TakeExistingDevice();

    std::unique_ptr<Ui::WalkProfileDlg> m_ui;
    QString m_openingName;
};
