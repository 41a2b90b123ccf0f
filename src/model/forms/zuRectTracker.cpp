#include "model/forms/zuRectTracker.h"

#include <QPainter>

#include <array>

namespace {

using Hit = zuCRectTracker::Hit;

/// Which edge a handle moves in each direction: -1 the left or top one, 1 the right or bottom one, 0 neither.
struct Handle {
    Hit hit;
    int x;
    int y;
    Qt::CursorShape cursor;
};

constexpr std::array<Handle, 8> Handles{{
    {Hit::TopLeft, -1, -1, Qt::SizeFDiagCursor},
    {Hit::TopRight, 1, -1, Qt::SizeBDiagCursor},
    {Hit::BottomRight, 1, 1, Qt::SizeFDiagCursor},
    {Hit::BottomLeft, -1, 1, Qt::SizeBDiagCursor},
    {Hit::Top, 0, -1, Qt::SizeVerCursor},
    {Hit::Right, 1, 0, Qt::SizeHorCursor},
    {Hit::Bottom, 0, 1, Qt::SizeVerCursor},
    {Hit::Left, -1, 0, Qt::SizeHorCursor},
}};

const Handle& HandleOf(Hit hit)
{
    return Handles.at(static_cast<size_t>(hit));
}

constexpr unsigned BitOf(Hit hit)
{
    return 1U << static_cast<int>(hit);
}

int NearestGridLine(int position)
{
    constexpr int Step = zuCRectTracker::GridStep;
    const int remainder = position % Step;
    return position - (remainder > Step / 2 ? remainder - Step : remainder);
}

} // namespace

void zuCRectTracker::Draw(QPainter& painter) const
{
    if (!m_selected)
        return;
    const QColor color = painter.pen().color();
    for (const QRect& border : QRegion(GetTrueRect()) - m_rect)
        painter.fillRect(border, QBrush(color, Qt::Dense5Pattern));
    for (const Handle& handle : Handles) {
        if (GetHandleMask() & BitOf(handle.hit))
            painter.fillRect(GetHandleRect(handle.hit), color);
    }
}

QRect zuCRectTracker::GetTrueRect() const
{
    const int border = m_selected ? m_handleSize - 1 : 0;
    return m_rect.adjusted(-border, -border, border, border);
}

zuCRectTracker::Hit zuCRectTracker::HitTest(const QPoint& point) const
{
    if (!GetTrueRect().contains(point))
        return Hit::Nothing;
    for (const Handle& handle : Handles) {
        if (m_selected && (GetHandleMask() & BitOf(handle.hit)) && GetHandleRect(handle.hit).contains(point))
            return handle.hit;
    }
    return Hit::Middle;
}

Qt::CursorShape zuCRectTracker::CursorFor(Hit hit)
{
    if (hit == Hit::Nothing)
        return Qt::ArrowCursor;
    return hit == Hit::Middle ? Qt::SizeAllCursor : HandleOf(hit).cursor;
}

QRect zuCRectTracker::AdjustRect(Hit hit, const QPoint& offset) const
{
    if (hit == Hit::Middle)
        return m_rect.translated(offset);
    const Handle& handle = HandleOf(hit);
    const int spareWidth = m_rect.width() - m_sizeMin.width();
    const int spareHeight = m_rect.height() - m_sizeMin.height();
    return m_rect.adjusted(
        handle.x < 0 ? std::min(offset.x(), spareWidth) : 0, handle.y < 0 ? std::min(offset.y(), spareHeight) : 0,
        handle.x > 0 ? std::max(offset.x(), -spareWidth) : 0, handle.y > 0 ? std::max(offset.y(), -spareHeight) : 0);
}

QRect zuCRectTracker::SnapToGrid(const QRect& rect)
{
    return {QPoint(NearestGridLine(rect.left()), NearestGridLine(rect.top())), rect.size()};
}

unsigned zuCRectTracker::GetHandleMask() const
{
    const auto hasRoom = [this](int side) { return side - 3 * m_handleSize > 4; };
    unsigned mask = BitOf(Hit::TopLeft) | BitOf(Hit::TopRight) | BitOf(Hit::BottomRight) | BitOf(Hit::BottomLeft);
    if (hasRoom(m_rect.width()))
        mask |= BitOf(Hit::Top) | BitOf(Hit::Bottom);
    if (hasRoom(m_rect.height()))
        mask |= BitOf(Hit::Left) | BitOf(Hit::Right);
    return mask;
}

QRect zuCRectTracker::GetHandleRect(Hit handle) const
{
    const QRect outer = GetTrueRect();
    const Handle& edges = HandleOf(handle);
    const QPoint offset((edges.x + 1) * (outer.width() - m_handleSize) / 2,
                        (edges.y + 1) * (outer.height() - m_handleSize) / 2);
    return {outer.topLeft() + offset, QSize(m_handleSize, m_handleSize)};
}
