#include "model/mibtypes/Token.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <experimental/simd>
#include <limits>
#include <string>
#include <utility>

namespace {

namespace stdx = std::experimental;

constexpr size_t MaxQuotedLength = 4093;

/// Sources should be ASCII. Those that are not are UTF-8 or, when older, Latin-1.
QString Decode(QByteArrayView bytes)
{
    return bytes.isValidUtf8() ? QString::fromUtf8(bytes) : QString::fromLatin1(bytes);
}

/// How a character of a quoted string is taken: most are copied as they stand, a blank is kept when it follows
/// what is not one, and the rest have rules of their own.
enum class QuotedClass : quint8 { Plain, Space, Special };

constexpr auto QuotedClasses = [] {
    std::array<QuotedClass, 256> classes{};
    classes[' '] = QuotedClass::Space;
    for (const unsigned char c : std::string_view("\t\n\r\""))
        classes[c] = QuotedClass::Special;
    return classes;
}();

QuotedClass QuotedClassOf(char c)
{
    return QuotedClasses[static_cast<unsigned char>(c)];
}

using Chars = stdx::native_simd<unsigned char>;

/// Where `stops` first holds for a character of `text` from `start` on, looked for a vector of characters at a time:
/// `stops` takes a vector and the one that starts a character after it, and gives a mask. Gives the first character
/// of those left when they are too few to fill a vector and give the one after it, which the caller then takes one at
/// a time.
template <typename Stops>
size_t FindVectorwise(std::string_view text, size_t start, Stops stops)
{
    const auto* chars = reinterpret_cast<const unsigned char*>(text.data());
    size_t at = start;
    for (; at + Chars::size() < text.size(); at += Chars::size()) {
        const auto found =
            stops(Chars(chars + at, stdx::element_aligned), Chars(chars + at + 1, stdx::element_aligned));
        if (stdx::any_of(found))
            return at + stdx::find_first_set(found);
    }
    return at;
}

/// Where a plain run may end: the first character from `start` on that is not plain at a glance, a single space before
/// what is plain for sure being taken as plain.
size_t RunMayStop(std::string_view rest, size_t start)
{
    return FindVectorwise(rest, start, [](const Chars& here, const Chars& next) {
        // Below it are the blanks, line ends and quotes, and the rare control characters and '!', which are plain.
        static constexpr unsigned char firstPlain = '#';
        static constexpr unsigned char space = ' ';
        return here < firstPlain && !(here == space && next >= firstPlain);
    });
}

/// Where the spaces and line breaks from `start` on may end, such as those of an indent.
size_t DroppedMayEnd(std::string_view text, size_t start)
{
    return FindVectorwise(text, start, [](const Chars& here, const Chars&) {
        static constexpr unsigned char space = ' ', lineFeed = '\n', carriageReturn = '\r';
        return here != space && here != lineFeed && here != carriageReturn;
    });
}

/// The length of the run at the start of `rest` that is copied as it stands: characters of their own, with single
/// spaces between them. `rest` starts with such a character.
size_t PlainRun(std::string_view rest)
{
    size_t length = RunMayStop(rest, 1);
    while (length < rest.size()) {
        if (QuotedClassOf(rest[length]) == QuotedClass::Plain)
            ++length;
        else if (QuotedClassOf(rest[length]) == QuotedClass::Space && length + 1 < rest.size() &&
                 QuotedClassOf(rest[length + 1]) == QuotedClass::Plain)
            length += 2;
        else
            break;
    }
    return length;
}

/// Writes the text of a quoted string to `text`, which holds MaxQuotedLength characters, and gives its length: its
/// lines and runs of blanks joined by single blanks, each doubled quote as one, and cut to length. Runs of plain text
/// are copied whole; the blanks, line ends and quotes between them are taken one at a time.
size_t TakeQuoted(std::string_view source, char* text)
{
    size_t length = 0;
    char previous = ' ';
    bool quoteTaken = false; ///< The first of a doubled quote: the quotes of a string's text come in pairs.
    for (size_t at = 0; at < source.size() && length < MaxQuotedLength;) {
        const char c = source[at];
        if (QuotedClassOf(c) == QuotedClass::Plain) {
            const size_t run = std::min(PlainRun(source.substr(at)), MaxQuotedLength - length);
            std::memcpy(text + length, source.data() + at, run);
            length += run;
            at += run;
            previous = text[length - 1];
            continue;
        }
        if (previous == ' ') {
            // Spaces and line breaks after a space are dropped, as the indents of the lines of a text are.
            const auto dropped = [](char d) { return d == ' ' || d == '\n' || d == '\r'; };
            const size_t kept =
                std::find_if_not(source.begin() + DroppedMayEnd(source, at), source.end(), dropped) - source.begin();
            if (kept != at) {
                at = kept;
                continue;
            }
        }
        ++at;
        if (c == '\r' || (c == '"' && std::exchange(quoteTaken, !quoteTaken)))
            continue;
        const bool isBlank = c == ' ' || c == '\t';
        const bool dropped = (isBlank && (previous == ' ' || previous == '\t')) || (c == '\n' && previous == ' ');
        previous = c == '\n' ? ' ' : c;
        if (!dropped)
            text[length++] = previous;
    }
    return length;
}

/// Hands the text of a quoted string over, with whether it is all ASCII, which needs no decoding. What was left out
/// of it is ASCII in any case.
template <typename Take>
auto TakeQuoted(std::string_view source, Take take)
{
    char text[MaxQuotedLength];
    const auto length = static_cast<qsizetype>(TakeQuoted(source, text));
    return take(QByteArrayView(text, length), QtPrivate::isAscii(QLatin1StringView(text, length)));
}

/// Of a number as the tokenizer takes it: a sign or a digit, then digits, up to the first quote if there is one.
qint64 DecimalValue(std::string_view number)
{
    const std::string_view digits = number.substr(number.starts_with('+'));
    qint64 value = 0;
    if (std::from_chars(digits.data(), digits.data() + digits.size(), value).ec == std::errc::result_out_of_range)
        return digits.starts_with('-') ? std::numeric_limits<qint64>::min() : std::numeric_limits<qint64>::max();
    return value;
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
        return ascii ? CMibText::FromValidUtf8(bytes.toByteArray()) : CMibText(Decode(bytes));
    });
}

qint64 Token::Value() const
{
    if (!source.starts_with('\'') || source.ends_with('\''))
        return DecimalValue(source);

    constexpr size_t digitsThatCount = 8;
    const std::string_view digits = source.substr(1, source.find('\'', 1) - 1);
    const std::string low(digits.substr(digits.size() - std::min(digits.size(), digitsThatCount)));
    return std::strtoll(low.c_str(), nullptr, 16);
}
