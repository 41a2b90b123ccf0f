/*
 * Property page of a list control; derived pages can reach its widgets, since m_ui is protected.
 */
#pragma once

#include "editor/forms/pages/ControlPage.h"

#include <memory>

namespace Ui {
class ListCtrlPage;
}

class CListCtrlPage : public ControlPage {
public:
    CListCtrlPage(CCtrlRectTracker& control, const CEditFormDoc& document);
    ~CListCtrlPage() override;

    bool OnApply() override;

protected:
    std::unique_ptr<Ui::ListCtrlPage> m_ui;

private:
    /* Must run again after m_ranges changes, as the widget holds only text. */
    void ShowValues();
    void EditValues();
};
