/*
 * Property page that keeps the label entry and the value entries of a bitmap control apart until
 * they are applied.
 */
#pragma once

#include "editor/forms/pages/ControlPage.h"

#include <memory>

namespace Ui {
class EnumBitmapCtrlPage;
}

class CEnumBitmapCtrlPage : public ControlPage {
public:
    CEnumBitmapCtrlPage(CCtrlRectTracker& control, const CEditFormDoc& document);
    ~CEnumBitmapCtrlPage() override;

    bool OnApply() override;

private:
    void EditValues();
    void EditLabel();

    std::unique_ptr<Ui::EnumBitmapCtrlPage> m_ui;
    /* First entry of the control's range list. */
    CRange m_labelEntry;
    CRangeList m_values;
};
