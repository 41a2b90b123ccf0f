#pragma once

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

    std::unique_ptr<Ui::WalkView> m_ui;
    CWalkStatusDlg* m_dialog;
};
