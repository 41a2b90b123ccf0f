#include "model/forms/CtrlRectTracker.h"

namespace {

struct KindDefaults {
    ControlKind kind;
    const char* caption;
    QSize size;
    quint16 options = 0;
};

constexpr KindDefaults Defaults[] = {
    {ControlKind::Text, "Text", {64, 16}},
    {ControlKind::Edit, " ", {64, 20}},
    {ControlKind::List, "List", {96, 64}},
    {ControlKind::Combo, "Combo", {96, 64}, ListOption::DropDownList},
    {ControlKind::Group, "Group", {96, 64}},
    {ControlKind::Picture, "Picture", {32, 32}},
    {ControlKind::Button, "Button", {96, 24}},
    {ControlKind::Drawing, "Drawing", {36, 24}},
    {ControlKind::EnumBitmap, "Enumerated Bitmap", {32, 32}},
    {ControlKind::Dial, "Dial Control", {60, 60}},
};

constexpr int PlacedHandleSize = 5;

} // namespace

CCtrlRectTracker::CCtrlRectTracker(ControlKind kind, const QRect& rect, const QString& caption, quint16 options)
    : m_kind(kind), m_caption(caption), m_options(options)
{
    m_rect = rect;
}

CCtrlRectTracker CCtrlRectTracker::WithDefaults(ControlKind kind, const QPoint& topLeft)
{
    const KindDefaults* defaults = std::ranges::find(Defaults, kind, &KindDefaults::kind);
    Q_ASSERT(defaults != std::end(Defaults));
    CCtrlRectTracker control(kind, {topLeft, defaults->size}, defaults->caption, defaults->options);
    control.m_handleSize = PlacedHandleSize;
    if (kind == ControlKind::EnumBitmap)
        control.AddDefaultRange({});
    return control;
}

void CCtrlRectTracker::SetOption(quint16 option, bool on)
{
    m_options = on ? m_options | option : m_options & ~option;
}

bool CCtrlRectTracker::IsPassive() const
{
    using enum ControlKind;
    return m_kind == Group || m_kind == Drawing || m_kind == Picture || m_kind == EnumBitmap;
}

bool CCtrlRectTracker::HasRanges() const
{
    return m_kind == ControlKind::Edit || IsChoice() || m_kind == ControlKind::EnumBitmap;
}

QSize CCtrlRectTracker::SmallestDialSize() const
{
    return {60, Has(DialOption::Graph) ? 90 : 60};
}

void CCtrlRectTracker::SetMinTrackSize(int textHeight)
{
    switch (m_kind) {
    case ControlKind::Dial:
        m_sizeMin = SmallestDialSize();
        break;
    case ControlKind::Drawing:
        m_sizeMin = {2, 2};
        break;
    case ControlKind::Picture:
    case ControlKind::EnumBitmap:
        m_sizeMin = {5, 5};
        break;
    default:
        m_sizeMin = {2 * textHeight, textHeight};
    }
}

void CCtrlRectTracker::SetMibNode(const CMibNode& node)
{
    m_mibNode = node;
    m_valueName = node.GetFullLabel();
    m_isExpression = false;
}

void CCtrlRectTracker::AddDefaultRange(const QString& bitmapFile)
{
    m_ranges.AddDefault(bitmapFile);
}
