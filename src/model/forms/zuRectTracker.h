#pragma once

#include <QRect>

class QPainter;

/// A rectangle that can be selected, and then moved and sized with the mouse.
class zuCRectTracker {
public:
    enum class Hit { Nothing = -1, TopLeft, TopRight, BottomRight, BottomLeft, Top, Right, Bottom, Left, Middle };

    static constexpr int GridStep = 8;

    /// Draws the hatched border and the handles of a selected tracker.
    void Draw(QPainter& painter) const;

    /// With the border and handles, if any.
    QRect GetTrueRect() const;

    Hit HitTest(const QPoint& point) const;
    static Qt::CursorShape CursorFor(Hit hit);

    /// The rectangle after a drag of that handle by `offset`, no smaller than the minimum size.
    QRect AdjustRect(Hit hit, const QPoint& offset) const;

    /// Moved, never sized, so that its top left corner is on the nearest grid point.
    static QRect SnapToGrid(const QRect& rect);

    QRect m_rect;
    QSize m_sizeMin{8, 8};
    int m_handleSize = 4;
    bool m_selected = false;

private:
    /// Bit n stands for the handle with hit code n; a short side has none in its middle.
    unsigned GetHandleMask() const;
    QRect GetHandleRect(Hit handle) const;
};
