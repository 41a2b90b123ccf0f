#include "charts/pages/MyRButton.h"

#include <QPainter>

void CMyRButton::SetFill(const ChartFill& fill)
{
    m_fill = fill;
    update();
}

void CMyRButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    m_fill.PaintSwatch(painter, rect());
}
