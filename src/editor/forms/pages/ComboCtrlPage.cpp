#include "editor/forms/pages/ComboCtrlPage.h"

#include "ui_ListCtrlPage.h"

CComboCtrlPage::CComboCtrlPage(CCtrlRectTracker& control, const CEditFormDoc& document)
    : CListCtrlPage(control, document)
{
    setWindowTitle("Combo Box Properties");
    m_ui->style->show();
    m_ui->simple->setChecked(true);
    BindOption(m_ui->dropDownList, ListOption::DropDownList);
    BindOption(m_ui->dropDown, ListOption::DropDown);
}
