#pragma once

class QPainter;
class QRect;

// Two-pixel bevels along the inside of a rectangle. Each leaves the painter as it was.
void Draw3DFrame(QPainter& painter, const QRect& rect);
void DrawSunkenFrame(QPainter& painter, const QRect& rect);

enum class ArrowDirection { Up, Down };

/// A small triangle in the middle of the rectangle, in the colour of the painter's pen.
void DrawArrow(QPainter& painter, const QRect& rect, ArrowDirection direction);
