#pragma once

#include <QByteArray>
#include <QStringView>

#include <algorithm>

/// Names are short and nearly always ASCII, whose UTF-8 is one byte per character and needs no conversion of its own.
namespace AsciiText {

/// Looks at every character rather than stopping at the first that is not ASCII, which costs less for short names.
inline bool IsAscii(QStringView text)
{
    char16_t seen = 0;
    for (const QChar character : text)
        seen |= character.unicode();
    return seen < 0x80;
}

/// The characters of an ASCII `text` as bytes from `bytes` on.
inline void Copy(QStringView text, char* bytes)
{
    std::ranges::transform(text, bytes, [](QChar character) { return static_cast<char>(character.unicode()); });
}

inline void AppendUtf8(QByteArray& utf8, QStringView text)
{
    if (!IsAscii(text)) {
        utf8.append(text.toUtf8());
        return;
    }
    const qsizetype start = utf8.size();
    utf8.resize(start + text.size());
    Copy(text, utf8.data() + start);
}

} // namespace AsciiText
