#include "model/mibtypes/Token.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <utility>

namespace {

constexpr size_t MaxQuotedLength = 4093;

/// Sources should be ASCII. Those that are not are UTF-8 or, when older, Latin-1.
QString Decode(QByteArrayView bytes)
{
    return bytes.isValidUtf8() ? QString::fromUtf8(bytes) : QString::fromLatin1(bytes);
}

/// Hands over the text of a quoted string, its lines and runs of blanks joined by single blanks, each doubled quote
/// as one and cut to length, and whether it is all ASCII, which needs no decoding.
template <typename Take>
auto TakeQuoted(std::string_view source, Take take)
{
    char text[MaxQuotedLength];
    size_t length = 0;
    char previous = ' ';
    unsigned char all = 0;
    bool quoteTaken = false; ///< The first of a doubled quote: the quotes of a string's text come in pairs.
    for (char c : source) {
        all |= static_cast<unsigned char>(c);
        if (c == '\r' || (c == '"' && std::exchange(quoteTaken, !quoteTaken)))
            continue;
        const bool isBlank = c == ' ' || c == '\t';
        const bool dropped = (isBlank && (previous == ' ' || previous == '\t')) || (c == '\n' && previous == ' ');
        previous = c == '\n' ? ' ' : c;
        if (dropped)
            continue;
        text[length++] = previous;
        if (length == MaxQuotedLength)
            break;
    }
    return take(QByteArrayView(text, static_cast<qsizetype>(length)), all < 0x80);
}

} // namespace

QString Token::Text() const
{
    return Is(TokenCode::QuotedString) ? QString() : QString::fromLatin1(source.data(), std::ssize(source));
}

QString Token::QuotedText() const
{
    return TakeQuoted(
        source, [](QByteArrayView bytes, bool ascii) { return ascii ? QString::fromLatin1(bytes) : Decode(bytes); });
}

CMibText Token::QuotedLongText() const
{
    return TakeQuoted(source, [](QByteArrayView bytes, bool ascii) {
        return ascii ? CMibText::FromUtf8(bytes.toByteArray()) : CMibText(Decode(bytes));
    });
}

qint64 Token::Value() const
{
    if (!source.starts_with('\'') || source.ends_with('\''))
        return std::strtoll(std::string(source).c_str(), nullptr, 10);

    constexpr size_t digitsThatCount = 8;
    const std::string_view digits = source.substr(1, source.find('\'', 1) - 1);
    const std::string low(digits.substr(digits.size() - std::min(digits.size(), digitsThatCount)));
    return std::strtoll(low.c_str(), nullptr, 16);
}
