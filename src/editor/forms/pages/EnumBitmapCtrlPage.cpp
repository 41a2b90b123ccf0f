/*
 * Edits a bitmap control whose range list holds two things: the first entry describes the label,
 * the rest map values to bitmaps. The constructor splits that list into m_labelEntry and m_values,
 * the two dialogs change only those copies, and OnApply() joins them again in the same order.
 */
#include "editor/forms/pages/EnumBitmapCtrlPage.h"

#include "editor/forms/pages/EditRangesDlg.h"
#include "editor/forms/pages/EnumBmpLabelDlg.h"
#include "ui_EnumBitmapCtrlPage.h"

// A control with an empty list starts from a default CRange as its label entry, which OnApply()
// then stores as the first entry.
CEnumBitmapCtrlPage::CEnumBitmapCtrlPage(CCtrlRectTracker& control, const CEditFormDoc& document)
    : ControlPage(control), m_ui(std::make_unique<Ui::EnumBitmapCtrlPage>()),
      m_labelEntry(control.m_ranges.empty() ? CRange() : control.m_ranges.front()),
      m_values(control.m_ranges.WithoutFirst())
{
    m_ui->setupUi(this);
    BindOption(m_ui->stretch, BitmapOption::Stretch);
    BindOption(m_ui->clip, BitmapOption::Clip);
    BindOption(m_ui->transparent, BitmapOption::Transparent);
    BindOption(m_ui->valueAsLabel, BitmapOption::ValueAsLabel);
    m_ui->expression->SetExpression(document, control);
    m_ui->preview->Follow(*m_ui->values);
    BitmapPreview::ListRanges(*m_ui->values, m_values);
    connect(m_ui->editValues, &QPushButton::clicked, this, &CEnumBitmapCtrlPage::EditValues);
    connect(m_ui->editLabel, &QPushButton::clicked, this, &CEnumBitmapCtrlPage::EditLabel);
}

CEnumBitmapCtrlPage::~CEnumBitmapCtrlPage() = default;

void CEnumBitmapCtrlPage::EditValues()
{
    CEditRangesDlg dialog(m_values, CEditRangesDlg::Mode::RangesAndBitmaps, this);
    if (dialog.exec() == QDialog::Accepted) {
        // The list widget does not track m_values, so it must be filled again after the
        // assignment.
        m_values = dialog.Ranges();
        BitmapPreview::ListRanges(*m_ui->values, m_values);
    }
}

void CEnumBitmapCtrlPage::EditLabel()
{
    CEnumBmpLabelDlg dialog(BitmapLabel::FromRange(m_labelEntry), this);
    if (dialog.exec() == QDialog::Accepted)
        m_labelEntry = dialog.Label().ToRange();
}

bool CEnumBitmapCtrlPage::OnApply()
{
    m_control.m_ranges = m_values;
    // The label entry has to come first, because the constructor takes front() as the label. Two
    // values are therefore stored as three entries. The caption changes only if the default entry
    // names a bitmap.
    m_control.m_ranges.insert(m_control.m_ranges.begin(), m_labelEntry);
    // The designer shows the picture with which the running form begins.
    if (const CRange* fallback = m_values.FindDefault(); fallback && !fallback->m_bitmapFile.isEmpty())
        m_control.m_caption = fallback->m_bitmapFile;
    m_ui->expression->Store(m_control);
    return true;
}
