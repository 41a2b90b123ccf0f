/*
 * Paints a button as a swatch of a chart fill inside a rounded frame. The setters store the state
 * and request a repaint; focus is accepted only while framed.
 */
#include "charts/pages/MyRButton.h"

#include <QPainter>

namespace {

const QColor LightGrey(192, 192, 192);
constexpr double CornerRadius = 5;
constexpr int SwatchInset = 2;

} // namespace

CMyRButton::CMyRButton(QWidget* parent) : QAbstractButton(parent)
{
    SetFramed(false);
}

void CMyRButton::SetFill(const ChartFill& fill)
{
    m_fill = fill;
    update();
}

void CMyRButton::SetFramed(bool framed)
{
    m_bFramed = framed;
    setFocusPolicy(framed ? Qt::StrongFocus : Qt::NoFocus);
    update();
}

QColor CMyRButton::SwatchOutline() const
{
    if (m_bFramed)
        return Qt::white;
    return m_fill.color == QColor(Qt::black) ? Qt::white : Qt::black;
}

void CMyRButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), LightGrey);
    painter.setRenderHint(QPainter::Antialiasing);

    // The pens lie inside the rectangles.
    const QRectF frame = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    const bool lit = isDown() || hasFocus();
    // With neither frame nor focus, the frame takes the background's grey and so disappears.
    const QColor frameFill = lit ? QColor(Qt::white) : m_bFramed ? QColor(Qt::black) : LightGrey;
    painter.setPen(lit ? QColor(Qt::black) : frameFill);
    painter.setBrush(frameFill);
    painter.drawRoundedRect(frame, CornerRadius, CornerRadius);

    // The half pixel keeps the one-pixel pen inside: on a button 100 wide, the frame runs from 0.5
    // to 99.5 and the swatch from 2.5 to 97.5.
    const QRectF swatch = frame.adjusted(SwatchInset, SwatchInset, -SwatchInset, -SwatchInset);
    // Lets a pattern start at the swatch's corner.
    painter.setBrushOrigin(swatch.topLeft().toPoint());
    painter.setPen(SwatchOutline());
    painter.setBrush(m_fill.Brush());
    painter.drawRoundedRect(swatch, CornerRadius, CornerRadius);
}
