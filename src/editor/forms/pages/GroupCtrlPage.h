/*
 * Property page of a group box, which relies on ControlPage for applying its settings.
 */
#pragma once

#include "editor/forms/pages/ControlPage.h"

#include <memory>

namespace Ui {
class GroupCtrlPage;
}

class CGroupCtrlPage : public ControlPage {
public:
    explicit CGroupCtrlPage(CCtrlRectTracker& control);
    ~CGroupCtrlPage() override;

private:
    std::unique_ptr<Ui::GroupCtrlPage> m_ui;
};
