#include "model/forms/CtrlRectTracker.h"

#include "model/forms/FormNumbers.h"
#include "model/requests/ReplyTexts.h"

namespace {

/// The values of an enumerated bitmap come after its label entry.
constexpr size_t FirstValueEntry = 1;

} // namespace

void CCtrlRectTracker::SetValue(double value)
{
    m_valueText = FormatDecimal(value);
    if (m_live)
        m_live->ShowNumber(value);
    else
        ShowWithoutWindow(m_ranges.FindValue(value, FirstValueEntry));
}

void CCtrlRectTracker::SetValue(const QString& text)
{
    // The value list knows numbers, not their labels.
    m_valueText = m_mibNode.ValueToLabel(text);
    m_valueMissing = text.isEmpty();
    if (m_live)
        m_live->ShowText(m_kind == ControlKind::Dial ? text : m_valueText);
    else
        ShowWithoutWindow(m_valueMissing ? m_ranges.FindDefault()
                                         : m_ranges.FindValue(LeadingInteger(text), FirstValueEntry));
}

void CCtrlRectTracker::SetValue(const AsnAny& value)
{
    SetValue(ValueText(value, &m_mibNode));
    m_valueMissing = value.IsException();
    if (m_valueMissing && !m_live)
        ShowWithoutWindow(m_ranges.FindDefault());
}

void CCtrlRectTracker::SetNumericValue(double value)
{
    if (m_mibNode.m_enums.empty() || m_kind == ControlKind::Dial)
        SetValue(value);
    else
        SetValue(QString::number(TruncateToInteger(value)));
}

void CCtrlRectTracker::ShowWithoutWindow(const CRange* range)
{
    if (m_kind == ControlKind::EnumBitmap)
        m_caption = range ? range->m_bitmapFile : QString();
    else if (m_kind == ControlKind::Text || m_kind == ControlKind::Edit || m_kind == ControlKind::Group)
        m_caption = m_valueText;
}
