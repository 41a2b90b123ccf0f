#pragma once

#include <QPalette>

/// `share` of the way from one colour to the other.
QColor Mix(const QColor& from, const QColor& to, double share);

/// Towards white for an `amount` above 0, towards black for one below.
QColor Shade(const QColor& color, double amount);

/// The colours of all in a chart that is not data.
struct ChartTheme {
    explicit ChartTheme(const QPalette& palette);

    /// The colour itself, or as near to it as can be seen as a thin line on the background.
    QColor Legible(const QColor& color) const;

    /// The edge of a face of that colour.
    QColor Outline(const QColor& color) const;

    QColor background;
    bool dark;
    QColor gradientEnd;
    QColor text;
    QColor faintText;
    QColor axis;
    QColor grid;
    QColor wall;
};
