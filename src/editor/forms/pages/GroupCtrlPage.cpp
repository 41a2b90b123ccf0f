/*
 * Connects the group box's caption and right alignment to their widgets through ControlPage's
 * bindings, without an OnApply() of its own.
 */
#include "editor/forms/pages/GroupCtrlPage.h"

#include "ui_GroupCtrlPage.h"

CGroupCtrlPage::CGroupCtrlPage(CCtrlRectTracker& control)
    : ControlPage(control), m_ui(std::make_unique<Ui::GroupCtrlPage>())
{
    m_ui->setupUi(this);
    BindCaption(m_ui->caption);
    BindOption(m_ui->alignRight, GroupOption::AlignRight);
}

CGroupCtrlPage::~CGroupCtrlPage() = default;
