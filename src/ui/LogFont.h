#pragma once

#include <QFont>

#include <optional>

/// A font as forms store it.
struct LogFont {
    qint32 height = 0; ///< In pixels: of the cell when positive, of the characters when negative.
    qint32 width = 0;
    qint32 escapement = 0;
    qint32 orientation = 0;
    qint32 weight = 0;
    quint8 italic = 0;
    quint8 underline = 0;
    quint8 strikeOut = 0;
    quint8 charSet = 0;
    quint8 outPrecision = 0;
    quint8 clipPrecision = 0;
    quint8 quality = 0;
    quint8 pitchAndFamily = 0;
    QString faceName;

    static LogFont FromFont(const QFont& font);
    QFont ToFont() const;

    bool operator==(const LogFont&) const = default;
};

/// The font of new text on a form.
LogFont CreateDefaultDialogFont();

/// The thirteen numbers and the face name, separated by commas.
QString LogFontToString(const LogFont& font);
std::optional<LogFont> StringToLogFont(const QString& text);
