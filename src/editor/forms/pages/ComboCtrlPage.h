#pragma once

#include "editor/forms/pages/ListCtrlPage.h"

/// The page of a list, with the combo's style as well.
class CComboCtrlPage : public CListCtrlPage {
public:
    CComboCtrlPage(CCtrlRectTracker& control, const CEditFormDoc& document);
};
