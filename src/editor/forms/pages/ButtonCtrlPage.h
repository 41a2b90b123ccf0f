#pragma once

#include "editor/forms/pages/ControlPage.h"

#include <memory>

namespace Ui {
class ButtonCtrlPage;
}

class CButtonCtrlPage : public ControlPage {
public:
    CButtonCtrlPage(CCtrlRectTracker& control, const CEditFormDoc& document);
    ~CButtonCtrlPage() override;

    bool OnApply() override;

private:
    std::unique_ptr<Ui::ButtonCtrlPage> m_ui;
};
