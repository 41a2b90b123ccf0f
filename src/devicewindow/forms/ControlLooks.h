#pragma once

#include <QColor>
#include <QFont>
#include <QPoint>
#include <QStringList>

#include <optional>

class CRange;

// What some kinds of control keep in their strings and their value list.

struct TextLook {
    static TextLook FromStrings(const QStringList& strings);
    QStringList ToStrings() const;

    std::optional<QFont> Font() const;

    QColor color = Qt::black;
    QString fontText; ///< Empty for the form's font.
};

struct DrawingLook {
    enum class Shape { Rectangle, RoundedRectangle, RaisedPanel, RecessedPanel, Oval, Diamond };

    static DrawingLook FromStrings(const QStringList& strings);
    QStringList ToStrings() const;

    QColor fill{0xC0, 0xC0, 0xC0};
    QColor border = Qt::black;
    Shape shape = Shape::Rectangle;
    int borderWidth = 1;
    int cornerWidth = 5;
};

/// How an enumerated bitmap writes its value, kept in the first entry of its value list.
struct BitmapLabel {
    static BitmapLabel FromRange(const CRange& entry);
    CRange ToRange() const;

    std::optional<QColor> color; ///< Nothing for one that contrasts with the bitmap.
    QPoint offset;
    QString suffix;
};
