/*
 * Sizes and paints a swatch followed by a label, both measured from the widget's font.
 */
#include "charts/window/ChartItemButton.h"

#include <QPainter>

namespace {

constexpr int Padding = 5;

} // namespace

CChartItemButton::CChartItemButton(const QString& label, const ChartFill& fill, QWidget* parent)
    : QAbstractButton(parent), m_strLabel(label), m_fill(fill)
{
    setAccessibleName(label);
    setFocusPolicy(Qt::NoFocus);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

QSize CChartItemButton::SwatchSize() const
{
    // The swatch is as tall as the capitals rise, in a 4:3 shape: an ascent of 12 gives 16 by 12.
    const int height = fontMetrics().ascent();
    return {height * 4 / 3, height};
}

QSize CChartItemButton::sizeHint() const
{
    // One padding each goes before the swatch, between swatch and label, and after the label.
    return {SwatchSize().width() + fontMetrics().horizontalAdvance(m_strLabel) + 3 * Padding,
            fontMetrics().height() + Padding};
}

void CChartItemButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect swatch({Padding, (height() - SwatchSize().height()) / 2}, SwatchSize());
    m_fill.PaintSwatch(painter, swatch);
    painter.setPen(palette().color(QPalette::WindowText));
    // QRect::right() is the last pixel inside, hence the 1.
    painter.drawText(rect().adjusted(swatch.right() + 1 + Padding, 0, 0, 0), Qt::AlignVCenter | Qt::TextSingleLine,
                     m_strLabel);
}
