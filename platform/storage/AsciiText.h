#pragma once

#include <QByteArray>
#include <QStringView>

#include <algorithm>
#include <cstring>

/// Names are short and nearly always ASCII, whose UTF-8 is one byte per character and needs no conversion of its own.
namespace AsciiText {

/// Looks at four characters at a time, and at all of them rather than stopping at the first that is not ASCII, which
/// costs less for short names.
inline bool IsAscii(QStringView text)
{
    constexpr quint64 NotAscii = 0xFF80'FF80'FF80'FF80;
    const char16_t* character = text.utf16();
    const char16_t* const end = character + text.size();
    quint64 seen = 0;
    for (; end - character >= 4; character += 4) {
        quint64 four = 0;
        std::memcpy(&four, character, sizeof four);
        seen |= four;
    }
    for (; character != end; ++character)
        seen |= *character;
    return (seen & NotAscii) == 0;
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
