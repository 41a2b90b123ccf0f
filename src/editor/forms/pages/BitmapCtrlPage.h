#pragma once

#include "editor/forms/pages/ControlPage.h"

#include <memory>

namespace Ui {
class BitmapCtrlPage;
}

class CBitmapCtrlPage : public ControlPage {
public:
    explicit CBitmapCtrlPage(CCtrlRectTracker& control);
    ~CBitmapCtrlPage() override;

    bool OnApply() override;

private:
    std::unique_ptr<Ui::BitmapCtrlPage> m_ui;
};
