#include "editor/forms/pages/ControlProperties.h"

#include "editor/forms/pages/BitmapCtrlPage.h"
#include "editor/forms/pages/ButtonCtrlPage.h"
#include "editor/forms/pages/ComboCtrlPage.h"
#include "editor/forms/pages/DialCtrlPage.h"
#include "editor/forms/pages/DrawingCtrlPage.h"
#include "editor/forms/pages/EditCtrlPage.h"
#include "editor/forms/pages/EnumBitmapCtrlPage.h"
#include "editor/forms/pages/GroupCtrlPage.h"
#include "editor/forms/pages/ListCtrlPage.h"
#include "editor/forms/pages/TextCtrlPage.h"

namespace {

/// Null for a kind that only a damaged file holds.
ControlPage* AddPageFor(PropertySheet& sheet, CCtrlRectTracker& control, const CEditFormDoc& document)
{
    switch (control.m_kind) {
    case ControlKind::Text:
        return sheet.AddPage<CTextCtrlPage>(control);
    case ControlKind::Edit:
        return sheet.AddPage<CEditCtrlPage>(control, document);
    case ControlKind::List:
        return sheet.AddPage<CListCtrlPage>(control, document);
    case ControlKind::Combo:
        return sheet.AddPage<CComboCtrlPage>(control, document);
    case ControlKind::Group:
        return sheet.AddPage<CGroupCtrlPage>(control);
    case ControlKind::Picture:
        return sheet.AddPage<CBitmapCtrlPage>(control);
    case ControlKind::Button:
        return sheet.AddPage<CButtonCtrlPage>(control, document);
    case ControlKind::Drawing:
        return sheet.AddPage<CDrawingCtrlPage>(control);
    case ControlKind::EnumBitmap:
        return sheet.AddPage<CEnumBitmapCtrlPage>(control, document);
    case ControlKind::Dial:
        return sheet.AddPage<CDialCtrlPage>(control, document);
    default:
        return nullptr;
    }
}

} // namespace

std::optional<CCtrlRectTracker> EditControlProperties(QWidget* parent, const CEditFormDoc& document,
                                                      CCtrlRectTracker control)
{
    PropertySheet sheet("Control Properties", parent);
    if (!AddPageFor(sheet, control, document) || sheet.exec() != QDialog::Accepted)
        return std::nullopt;
    document.BindMibNode(control);
    return control;
}
