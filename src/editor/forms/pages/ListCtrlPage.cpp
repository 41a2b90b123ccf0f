/*
 * Edits a list control's options, its MIB object and its fixed values. The object is stored in
 * OnApply(), but an accepted value list goes into m_control at once, from EditValues().
 */
#include "editor/forms/pages/ListCtrlPage.h"

#include "editor/forms/pages/EditRangesDlg.h"
#include "ui_ListCtrlPage.h"

CListCtrlPage::CListCtrlPage(CCtrlRectTracker& control, const CEditFormDoc& document)
    : ControlPage(control), m_ui(std::make_unique<Ui::ListCtrlPage>())
{
    m_ui->setupUi(this);
    BindOption(m_ui->sort, ListOption::Sort);
    BindOption(m_ui->wholeLines, ListOption::WholeLines);
    BindOption(m_ui->hidden, ListOption::Hidden);
    m_ui->style->hide();
    ListObjects(m_ui->object, document.MibNodes());
    ShowValues();
    connect(m_ui->editList, &QPushButton::clicked, this, &CListCtrlPage::EditValues);
}

CListCtrlPage::~CListCtrlPage() = default;

// Lists plain values only. Entries of other kinds stay in m_ranges without being shown here.
void CListCtrlPage::ShowValues()
{
    m_ui->values->clear();
    for (const CRange& range : m_control.m_ranges) {
        if (range.m_kind == CRange::Kind::Value)
            m_ui->values->addItem(range.Format());
    }
}

void CListCtrlPage::EditValues()
{
    CRangeList values = m_control.m_ranges;
    // The dialog runs in ValuesOnly mode, so intervals are taken out of the copy first. Accepting
    // replaces the whole list, and the control then loses its intervals; cancelling keeps them.
    std::erase_if(values, [](const CRange& range) { return range.m_kind == CRange::Kind::Interval; });
    CEditRangesDlg dialog(values, CEditRangesDlg::Mode::ValuesOnly, this);
    if (dialog.exec() == QDialog::Accepted) {
        m_control.m_ranges = dialog.Ranges();
        ShowValues();
    }
}

bool CListCtrlPage::OnApply()
{
    StoreObject(m_ui->object);
    return true;
}
