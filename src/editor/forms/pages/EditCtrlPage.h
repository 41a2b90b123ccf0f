#pragma once

#include "editor/forms/pages/ControlPage.h"

#include <memory>

namespace Ui {
class EditCtrlPage;
}

class CEditCtrlPage : public ControlPage {
public:
    CEditCtrlPage(CCtrlRectTracker& control, const CEditFormDoc& document);
    ~CEditCtrlPage() override;

    bool OnApply() override;

private:
    void ShowMode();

    std::unique_ptr<Ui::EditCtrlPage> m_ui;
};
