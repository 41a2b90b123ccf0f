#include "devicewindow/forms/Frames.h"

#include <QPainter>

namespace {

constexpr QColor LightGrey(0xC0, 0xC0, 0xC0);
constexpr QColor DarkGrey(0x80, 0x80, 0x80);

void DrawEdges(QPainter& painter, const QRect& rect, const QColor& topLeft, const QColor& bottomRight)
{
    painter.fillRect(rect.left(), rect.top(), rect.width(), 1, topLeft);
    painter.fillRect(rect.left(), rect.top(), 1, rect.height(), topLeft);
    painter.fillRect(rect.left(), rect.bottom(), rect.width(), 1, bottomRight);
    painter.fillRect(rect.right(), rect.top(), 1, rect.height(), bottomRight);
}

} // namespace

void Draw3DFrame(QPainter& painter, const QRect& rect)
{
    DrawEdges(painter, rect, Qt::white, Qt::black);
    DrawEdges(painter, rect.adjusted(1, 1, -1, -1), LightGrey, DarkGrey);
}

void DrawSunkenFrame(QPainter& painter, const QRect& rect)
{
    DrawEdges(painter, rect, DarkGrey, Qt::white);
    DrawEdges(painter, rect.adjusted(1, 1, -1, -1), Qt::black, LightGrey);
}

void DrawArrow(QPainter& painter, const QRect& rect, ArrowDirection direction)
{
    const int halfWidth = (rect.width() - 1) / 2;
    const QPoint centre = rect.topLeft() + QPoint(halfWidth, (rect.height() - 1) / 2);
    const int unit = std::max(1, halfWidth / 2 / 3);
    const int sign = direction == ArrowDirection::Up ? 1 : -1;
    const QPoint corners[] = {centre + QPoint(-2 * unit - 1, sign * (unit + 1)), centre + QPoint(0, -sign * unit),
                              centre + QPoint(2 * unit + 1, sign * (unit + 1))};
    painter.save();
    painter.setBrush(painter.pen().color());
    painter.drawPolygon(corners, std::size(corners));
    painter.restore();
}
