#pragma once

#include "ControlPage.h"

#include <memory>

namespace Ui {
class ListCtrlPage;
}

/// The page of a list, and with the choice of its style, of a combo.
class CListCtrlPage : public ControlPage {
public:
    CListCtrlPage(CCtrlRectTracker& control, const CEditFormDoc& document);
    ~CListCtrlPage() override;

    bool OnApply() override;

private:
    void ShowValues();
    void EditValues();

    std::unique_ptr<Ui::ListCtrlPage> m_ui;
};
