#pragma once

#include <QBrush>

class QPainter;

/// A colour, plain or with one of the hatch patterns in a second colour.
struct ChartFill {
    static constexpr int HatchCount = 7;
    static constexpr int Solid = -1;

    /// A number that is no pattern is solid.
    bool IsHatched() const { return hatch >= 0 && hatch < HatchCount; }

    /// A `shade` above 0 moves the colours that far towards white, one below 0 towards black.
    QBrush Brush(double shade = 0, int opacity = 255) const;

    /// A small sample with an outline, for legends and lists.
    void PaintSwatch(QPainter& painter, const QRect& rect) const;

    bool operator==(const ChartFill&) const = default;

    QColor color;
    QColor patternColor;
    int hatch = Solid;
};
