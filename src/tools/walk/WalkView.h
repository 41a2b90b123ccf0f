#pragma once

#include <QTimer>
#include <QWidget>

#include <memory>

class CWalkStatusDlg;

namespace Ui {
class WalkView;
}

/// The walk dialog below a header with its status and its number of rows.
class CWalkView : public QWidget {
public:
    CWalkView();
    ~CWalkView() override;

    CWalkStatusDlg& Dialog() const { return *m_dialog; }

private:
    void UpdateViewHeader();
    void StepActivity();

    std::unique_ptr<Ui::WalkView> m_ui;
    CWalkStatusDlg* m_dialog;
    QTimer m_activityTimer; ///< Runs while the dialog works.
    int m_shownRowCount = 0;
};
