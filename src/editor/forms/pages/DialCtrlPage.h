#pragma once

#include "editor/forms/pages/ControlPage.h"

#include <memory>

namespace Ui {
class DialCtrlPage;
}

class CDialCtrlPage : public ControlPage {
public:
    CDialCtrlPage(CCtrlRectTracker& control, const CEditFormDoc& document);
    ~CDialCtrlPage() override;

    bool OnApply() override;

private:
    std::unique_ptr<Ui::DialCtrlPage> m_ui;
};
