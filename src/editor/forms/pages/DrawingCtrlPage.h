#pragma once

#include "editor/forms/pages/ControlPage.h"

#include <QButtonGroup>

#include <memory>

namespace Ui {
class DrawingCtrlPage;
}

class CDrawingCtrlPage : public ControlPage {
public:
    explicit CDrawingCtrlPage(CCtrlRectTracker& control);
    ~CDrawingCtrlPage() override;

    bool OnApply() override;

private:
    void EnableFields();

    std::unique_ptr<Ui::DrawingCtrlPage> m_ui;
    QButtonGroup m_shapes;
};
