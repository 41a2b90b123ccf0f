#include "devicewindow/forms/ControlPainter.h"

#include "devicewindow/forms/ControlLooks.h"
#include "devicewindow/forms/FormBitmaps.h"
#include "devicewindow/forms/Frames.h"
#include "devicewindow/forms/LiveControl.h"
#include "model/forms/CtrlRectTrackerList.h"

#include <QWidget>

namespace {

constexpr QColor Grey(0xC0, 0xC0, 0xC0);

/// Controls are painted in these passes, from the bottom up. Windows lie above everything that is drawn.
constexpr int PassCount = 4;

// Gives the pass that paints a kind, 0 being the lowest. PassCount is a pass that never comes: in
// a running form it leaves out the kinds that are windows there. Texts lie above groups in a
// running form but below them in the designer.
int PassOf(ControlKind kind, bool designing)
{
    switch (kind) {
    case ControlKind::Drawing:
        return 0;
    case ControlKind::Picture:
    case ControlKind::EnumBitmap:
        return 1;
    case ControlKind::Text:
        return designing ? 2 : 3;
    case ControlKind::Group:
        return designing ? 3 : 2;
    default:
        return designing ? 3 : PassCount;
    }
}

// Picks a colour that stands out. For 0x80 in all channels the low bits add up to 0, which gives
// white; for 0xC0 they add up to 192, so the inverse 0x3F is used.
QColor Contrasting(const QColor& color)
{
    // The inverse of a middling grey is that grey again.
    if ((color.red() & 0x7F) + (color.green() & 0x7F) + (color.blue() & 0x7F) < 64)
        return Qt::white;
    // The inversion also flips the alpha bits, but fromRgb() ignores them and gives an opaque
    // colour.
    return QColor::fromRgb(~color.rgb());
}

} // namespace

ControlPainter::ControlPainter(QWidget& form) : m_painter(&form), m_palette(form.palette())
{
    m_painter.setPen(m_palette.color(QPalette::WindowText));
}

void ControlPainter::DrawGrid(const QRect& area)
{
    // One transparent cell with a single dot in its corner serves as a tiled brush. Tiling starts
    // at the painter's origin and not at the area's corner, so the dots stay in place whichever
    // part is repainted.
    QImage cell(zuCRectTracker::GridStep, zuCRectTracker::GridStep, QImage::Format_ARGB32);
    cell.fill(Qt::transparent);
    cell.setPixelColor(0, 0, m_palette.color(QPalette::Disabled, QPalette::WindowText).darker(130));
    m_painter.fillRect(area, cell);
}

void ControlPainter::DrawDesign(const CCtrlRectTrackerList& controls)
{
    m_designing = true;
    DrawPasses(controls);
    // The selection comes after all passes, so that no control covers it.
    m_painter.setPen(m_palette.color(QPalette::Highlight));
    for (const auto& control : controls)
        control->Draw(m_painter);
}

void ControlPainter::DrawRunning(const CCtrlRectTrackerList& controls)
{
    m_designing = false;
    DrawPasses(controls);
}

void ControlPainter::DrawPasses(const CCtrlRectTrackerList& controls)
{
    for (int pass = 0; pass < PassCount; ++pass) {
        // Within a pass the list order decides: a later control covers an earlier one.
        for (const auto& control : controls) {
            if (PassOf(control->m_kind, m_designing) != pass)
                continue;
            // Without this a control's clipping, pen or font would carry over to the next one. The
            // font also matters for sizes, since TextHeight() measures the painter's current font.
            m_painter.save();
            DrawTracker(*control);
            m_painter.restore();
        }
    }
}

void ControlPainter::DrawTracker(const CCtrlRectTracker& control)
{
    // A text may run beyond its rectangle unless its own option clips it, so only the other kinds
    // are clipped here.
    if (control.m_kind != ControlKind::Text)
        m_painter.setClipRect(control.m_rect);
    switch (control.m_kind) {
    case ControlKind::Text:
        return DrawTrackerText(control);
    case ControlKind::Edit:
        return DrawField(control.m_rect, m_palette.base(), control.m_caption);
    case ControlKind::List:
        return DrawTrackerList(control);
    case ControlKind::Combo:
        return DrawTrackerCombo(control);
    case ControlKind::Group:
        return DrawTrackerGroup(control);
    case ControlKind::Picture:
    case ControlKind::EnumBitmap:
        return DrawTrackerBitmap(control);
    case ControlKind::Button:
        return DrawTrackerButton(control);
    case ControlKind::Drawing:
        return DrawTrackerDrawing(control);
    case ControlKind::Dial:
        return DrawTrackerDial(control);
    case ControlKind::None:
        return;
    }
}

void ControlPainter::DrawTrackerText(const CCtrlRectTracker& control)
{
    const TextLook look = TextLook::FromStrings(control.m_strings);
    if (m_designing)
        m_painter.fillRect(control.m_rect, QBrush(m_palette.color(QPalette::Mid), Qt::Dense6Pattern));
    // Without a usable font of its own a text keeps the painter's, which is the form's.
    m_painter.setFont(look.Font().value_or(m_painter.font()));
    // Black is what a text has until it is given a colour, and must stay readable on a dark theme.
    if (look.color != Qt::black)
        m_painter.setPen(look.color);

    int flags = control.Has(TextOption::AlignRight) ? Qt::AlignRight
                : control.Has(TextOption::Centered) ? Qt::AlignHCenter
                                                    : Qt::AlignLeft;
    flags |= control.Has(TextOption::Wrap) ? Qt::TextWordWrap : 0;
    flags |= control.Has(TextOption::Clip) ? 0 : Qt::TextDontClip;
    // Used only in opaque mode, where it is painted behind the letters.
    m_painter.setBackground(m_palette.window());
    m_painter.setBackgroundMode(control.Has(TextOption::Transparent) ? Qt::TransparentMode : Qt::OpaqueMode);
    m_painter.drawText(control.m_rect, flags, control.m_caption);
}

void ControlPainter::DrawTrackerList(const CCtrlRectTracker& control)
{
    const QRect& rect = control.m_rect;
    DrawField(rect, ListBackground(control), "Listbox");
    // Too low to leave any room for a scroll bar inside the frame.
    if (rect.height() <= 4)
        return;
    QRect scrollBar = rect.adjusted(0, 2, -2, -2);
    scrollBar.setLeft(scrollBar.right() - TextHeight());
    m_painter.fillRect(scrollBar, m_palette.button());

    // In a low list the arrow buttons shrink to about half its height: with a text height of 16
    // and a list height of 24 each gets 11.
    QRect button(scrollBar.topLeft(), QSize(scrollBar.width(), std::min(TextHeight(), (rect.height() - 2) / 2)));
    DrawRaisedButton(button);
    DrawArrow(m_painter, button, ArrowDirection::Up);
    button.moveBottom(scrollBar.bottom());
    DrawRaisedButton(button);
    DrawArrow(m_painter, button, ArrowDirection::Down);
}

void ControlPainter::DrawTrackerCombo(const CCtrlRectTracker& control)
{
    const QRect& rect = control.m_rect;
    const int buttonWidth = TextHeight() + 2;
    // With a text height of 16 the button is 18 wide and the field up to 24 high; whatever height
    // remains below shows the open list.
    const QRect field(rect.topLeft(), QSize(rect.width() - buttonWidth, std::min(TextHeight() + 8, rect.height())));
    m_painter.fillRect(rect, m_palette.window());
    DrawField(field, ListBackground(control), "Combo");

    // QRect::right() is the last column inside the rectangle, so one more makes the button adjoin
    // the field.
    const QRect button(field.right() + 1, field.top(), buttonWidth, field.height());
    DrawRaisedButton(button);
    DrawArrow(m_painter, button, ArrowDirection::Down);

    // A rectangle no higher than the field leaves an invalid remainder and no list is drawn. One
    // pixel less at the right and bottom is needed because drawRect() with a thin pen reaches one
    // pixel further than the size.
    if (const QRect list = rect.adjusted(0, field.height(), -1, -1); list.isValid()) {
        m_painter.setBrush(ListBackground(control));
        m_painter.drawRect(list);
    }
}

void ControlPainter::DrawTrackerGroup(const CCtrlRectTracker& control)
{
    const QRect& rect = control.m_rect;
    const int half = TextHeight() / 2;
    // The spaces keep the frame away from the caption. An empty caption gets none, so that it
    // opens no gap.
    const QString text = control.m_caption.isEmpty() ? QString() : ' ' + control.m_caption + ' ';
    const int flags = control.Has(GroupOption::AlignRight) ? Qt::AlignRight : Qt::AlignLeft;
    const QRect textRect = m_painter.boundingRect(rect.adjusted(half, 0, -half, 0), flags, text);
    m_painter.drawText(textRect, flags, text);

    // Cuts the caption out of the frame's lines. It has to follow the drawing of the caption,
    // which would be clipped away too.
    m_painter.setClipRegion(QRegion(rect) - textRect);
    // Puts the top line at the middle of the caption. The light frame lies one pixel right of and
    // below the dark one, which looks engraved: with a text height of 16 their top lines are at 9
    // and 8.
    const QRect frame = rect.adjusted(1, half + 1, -1, -1);
    m_painter.setPen(m_palette.color(QPalette::Light));
    m_painter.drawRect(frame);
    m_painter.setPen(m_palette.color(QPalette::Dark));
    m_painter.drawRect(frame.translated(-1, -1));
}

void ControlPainter::DrawTrackerBitmap(const CCtrlRectTracker& control)
{
    const QRect& rect = control.m_rect;
    const QPixmap bitmap =
        LoadFormBitmap(control.m_caption, control.Has(BitmapOption::Transparent) ? BitmapBackground::Transparent
                                                                                 : BitmapBackground::Opaque);
    // A bitmap that does not load shows its file name on grey, so that the control can still be
    // recognised.
    if (bitmap.isNull()) {
        m_painter.fillRect(rect, Grey);
        m_painter.setPen(Qt::black);
        m_painter.drawText(rect, control.m_caption);
    } else {
        // Unstretched, the bitmap keeps its own size from the top left corner, and the clipping
        // cuts off what is too large.
        m_painter.drawPixmap(control.Has(BitmapOption::Stretch) ? rect : QRect(rect.topLeft(), bitmap.size()), bitmap);
    }
    if (control.m_kind == ControlKind::EnumBitmap && control.Has(BitmapOption::ValueAsLabel) &&
        !control.m_ranges.empty())
        DrawBitmapLabel(control);
}

void ControlPainter::DrawBitmapLabel(const CCtrlRectTracker& control)
{
    const BitmapLabel label = BitmapLabel::FromRange(control.m_ranges.front());
    if (label.color) {
        m_painter.setPen(*label.color);
    } else {
        // The label contrasts with the pixel at its starting point. An offset outside the bitmap,
        // or a bitmap that did not load, counts as grey.
        const QImage image = LoadFormBitmap(control.m_caption, BitmapBackground::Opaque).toImage();
        m_painter.setPen(Contrasting(image.valid(label.offset) ? image.pixelColor(label.offset) : Grey));
    }
    m_painter.drawText(control.m_rect.translated(label.offset), control.m_valueText + label.suffix);
}

void ControlPainter::DrawTrackerButton(const CCtrlRectTracker& control)
{
    DrawRaisedButton(control.m_rect);
    m_painter.setPen(m_palette.color(QPalette::ButtonText));
    m_painter.drawText(control.m_rect, Qt::AlignCenter | Qt::TextShowMnemonic, control.m_caption);
}

void ControlPainter::DrawTrackerDrawing(const CCtrlRectTracker& control)
{
    using enum DrawingLook::Shape;
    const DrawingLook look = DrawingLook::FromStrings(control.m_strings);
    // Width 0 needs NoPen, because a pen of width 0 would still draw a line one pixel wide.
    m_painter.setPen(look.borderWidth == 0
                         ? QPen(Qt::NoPen)
                         : QPen(look.border, look.borderWidth, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    m_painter.setBrush(control.Has(DrawingOption::TransparentFill) ? QBrush() : look.fill);
    m_painter.setRenderHint(QPainter::Antialiasing);

    // A pen is centred on the outline, so half its width is taken off each side to keep the border
    // inside the control: a width of 3 gives 1.5.
    const double inset = look.borderWidth / 2.0;
    const QRectF shape = QRectF(control.m_rect).adjusted(inset, inset, -inset, -inset);
    switch (look.shape) {
    case Rectangle:
        return m_painter.drawRect(shape);
    case RoundedRectangle:
        // The stored corner width spans the whole ellipse, and its half is the radius: 5 gives
        // 2.5.
        return m_painter.drawRoundedRect(shape, look.cornerWidth / 2.0, look.cornerWidth / 2.0);
    case RaisedPanel:
    case RecessedPanel:
        // Leaves two pixels at the edge for the frame that is drawn around the panel.
        m_painter.drawRect(shape.adjusted(2, 2, -2, -2));
        return (look.shape == RaisedPanel ? Draw3DFrame : DrawSunkenFrame)(m_painter, control.m_rect);
    case Oval:
        return m_painter.drawEllipse(shape);
    case Diamond:
        const QPointF middle = shape.center();
        return m_painter.drawPolygon(QPolygonF({{middle.x(), shape.top()},
                                                {shape.right(), middle.y()},
                                                {middle.x(), shape.bottom()},
                                                {shape.left(), middle.y()}}));
    }
}

void ControlPainter::DrawTrackerDial(const CCtrlRectTracker& control)
{
    // Borrows the look of the real control: one is created without a parent, grabbed into a pixmap
    // without being shown, and deleted on return.
    const std::unique_ptr<LiveControl> dial = LiveControl::Create(control, nullptr);
    m_painter.drawPixmap(control.m_rect.topLeft(), dial->Window().grab());
}

void ControlPainter::DrawField(const QRect& rect, const QBrush& background, const QString& text)
{
    m_painter.fillRect(rect, background);
    DrawSunkenFrame(m_painter, rect);
    // Text starts 2 below the top if there is room, and is centred otherwise. For a text height of
    // 16, a field of 24 gives 2 and one of 12 gives -2, which cuts both edges evenly.
    const int top = rect.height() > TextHeight() + 2 ? 2 : (rect.height() - TextHeight()) / 2;
    m_painter.setPen(m_palette.color(QPalette::Text));
    m_painter.drawText(rect.adjusted(3, top, -2, 0), text);
}

void ControlPainter::DrawRaisedButton(const QRect& rect)
{
    m_painter.fillRect(rect, m_palette.button());
    Draw3DFrame(m_painter, rect);
}

QBrush ControlPainter::ListBackground(const CCtrlRectTracker& control) const
{
    return control.Has(ListOption::Hidden) ? m_palette.mid() : m_palette.base();
}
