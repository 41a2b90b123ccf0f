/*
 * Converts the looks of texts, drawings and bitmap labels between typed values and the strings or
 * value-list entry that a control stores. Each pair of conversions must keep the same order of
 * fields, since the stored form has no names. Missing strings fall back to defaults.
 */
#include "devicewindow/forms/ControlLooks.h"

#include "model/forms/FormNumbers.h"
#include "model/forms/Range.h"
#include "ui/LogFont.h"

namespace {

// Stands in the bitmap file field of the entry, where a label otherwise keeps its colour.
const QString ReverseColor = "R";

int ToPixels(const QString& text)
{
    // Keeps stored numbers within 0 to 65535: "-3" gives 0 and "70000" gives 65535.
    return static_cast<int>(std::clamp<qint64>(LeadingInteger(text), 0, 0xFFFF));
}

} // namespace

TextLook TextLook::FromStrings(const QStringList& strings)
{
    return {ColorFromText(strings.value(0)), strings.value(1)};
}

QStringList TextLook::ToStrings() const
{
    return {ColorToText(color), fontText};
}

std::optional<QFont> TextLook::Font() const
{
    // Text that does not parse as a font gives nothing, and the caller chooses the font.
    const std::optional<LogFont> font = StringToLogFont(fontText);
    return font ? std::optional(font->ToFont()) : std::nullopt;
}

DrawingLook DrawingLook::FromStrings(const QStringList& strings)
{
    // Defaults fill up a short list: with two strings stored, mid(2) supplies shape, border width
    // and corner width, so the indexes up to 4 exist.
    const QStringList all = strings + DrawingLook().ToStrings().mid(strings.size());
    return {ColorFromText(all[0]), ColorFromText(all[1]), static_cast<Shape>(LeadingInteger(all[2])), ToPixels(all[3]),
            ToPixels(all[4])};
}

QStringList DrawingLook::ToStrings() const
{
    QStringList strings{ColorToText(fill), ColorToText(border), QString::number(static_cast<int>(shape)),
                        QString::number(borderWidth), QString::number(cornerWidth)};
    // The stored form has this letter behind each number.
    for (QString& number : strings)
        number += 'l';
    return strings;
}

BitmapLabel BitmapLabel::FromRange(const CRange& entry)
{
    BitmapLabel label;
    if (entry.m_bitmapFile != ReverseColor)
        label.color = ColorFromText(entry.m_bitmapFile);
    // The low text holds both offsets: "12;4" becomes x 12 and y 4.
    label.offset = {ToPixels(entry.m_lowText.section(';', 0, 0)), ToPixels(entry.m_lowText.section(';', 1, 1))};
    label.suffix = entry.m_comment;
    return label;
}

CRange BitmapLabel::ToRange() const
{
    return {CRange::Kind::Interval, QString("%1;%2").arg(offset.x()).arg(offset.y()), suffix,
            color ? ColorToText(*color) : ReverseColor};
}
