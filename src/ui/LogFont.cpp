#include "ui/LogFont.h"

#include <QApplication>
#include <QFontInfo>

#include <array>

namespace {

constexpr QLatin1String DialogFace("MS Shell Dlg"); ///< Stands for whatever font the desktop's dialogs use.
constexpr int MaxFaceLength = 31;
constexpr int MaxPixelSize = 1000;
constexpr double CharacterShareOfCell = 0.85;
constexpr quint8 VariablePitchSansSerif = 0x22;

constexpr std::array WideFields{&LogFont::height, &LogFont::width, &LogFont::escapement, &LogFont::orientation,
                                &LogFont::weight};
constexpr std::array ByteFields{&LogFont::italic,  &LogFont::underline,     &LogFont::strikeOut,
                                &LogFont::charSet, &LogFont::outPrecision,  &LogFont::clipPrecision,
                                &LogFont::quality, &LogFont::pitchAndFamily};

} // namespace

LogFont LogFont::FromFont(const QFont& font)
{
    LogFont stored;
    stored.height = -(font.pixelSize() > 0 ? font.pixelSize() : QFontInfo(font).pixelSize());
    stored.weight = font.weight();
    stored.italic = font.italic();
    stored.underline = font.underline();
    stored.strikeOut = font.strikeOut();
    stored.faceName = font.family().remove(',').left(MaxFaceLength);
    return stored;
}

QFont LogFont::ToFont() const
{
    QFont font = QApplication::font();
    if (!faceName.isEmpty() && faceName != DialogFace)
        font.setFamily(faceName);
    const int bounded = std::clamp(height, -MaxPixelSize, MaxPixelSize);
    if (bounded != 0)
        font.setPixelSize(bounded < 0 ? -bounded : qRound(bounded * CharacterShareOfCell));
    // The stored default is a light weight, which the fonts it was meant for show as regular.
    font.setWeight(static_cast<QFont::Weight>(std::clamp<int>(weight, QFont::Normal, QFont::Black)));
    font.setItalic(italic);
    font.setUnderline(underline);
    font.setStrikeOut(strikeOut);
    return font;
}

LogFont CreateDefaultDialogFont()
{
    return {
        .height = 13, .weight = QFont::ExtraLight, .pitchAndFamily = VariablePitchSansSerif, .faceName = DialogFace};
}

QString LogFontToString(const LogFont& font)
{
    QString text;
    for (const auto field : WideFields)
        text += QString::number(font.*field) + ',';
    for (const auto field : ByteFields)
        text += QString::number(font.*field) + ',';
    return text + font.faceName;
}

std::optional<LogFont> StringToLogFont(const QString& text)
{
    const QStringList words = text.split(',');
    qsizetype next = 0;
    bool valid = true;
    const auto nextNumber = [&] { return valid ? words.value(next++).toInt(&valid) : 0; };

    LogFont font;
    for (const auto field : WideFields)
        font.*field = nextNumber();
    for (const auto field : ByteFields)
        font.*field = static_cast<quint8>(nextNumber());
    font.faceName = words.value(next).left(MaxFaceLength);
    return valid && !font.faceName.isEmpty() ? std::optional(font) : std::nullopt;
}
