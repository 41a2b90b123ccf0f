#include "model/mibtypes/Token.h"

#include "model/mibtypes/CharVectors.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>
#include <utility>

using namespace CharVectors;

namespace {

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

bool IsPlain(char c)
{
    return QuotedClassOf(c) == QuotedClass::Plain;
}

/// Where the spaces and line breaks from `at` on end, such as those of an indent.
[[gnu::always_inline]] inline size_t DroppedEnd(std::string_view text, size_t at)
{
    at = FindVectorwise(text, at, [](Chars c) { return BitsOf(~((c == ' ') | (c == '\n') | (c == '\r'))); });
    while (at < text.size() && (text[at] == ' ' || text[at] == '\n' || text[at] == '\r'))
        ++at;
    return at;
}

/// Where a plain run may stop among the characters `here`, `next` being those one further: at those that are not
/// plain at a glance, a single space before what is plain for sure being taken as plain.
unsigned RunMayStop(Chars here, Chars next)
{
    // Below '#' are the blanks, line ends and quotes, and the rare control characters and '!', which are plain. The
    // bytes beyond ASCII, taken as unsigned, are not.
    using Bytes = unsigned char __attribute__((vector_size(VectorSize)));
    const Chars unusual = reinterpret_cast<Bytes>(here) < '#';
    const Chars spaceBeforePlain = (here == ' ') & (reinterpret_cast<Bytes>(next) >= '#');
    return BitsOf(unusual & ~spaceBeforePlain);
}

/// Copies the run of `source` from `at` on that is taken as it stands to `out`, up to `room` characters of it, and
/// gives their number: characters of their own, with single spaces between them. `source` has such a character at
/// `at`; `out` has room for a vector more than `room`, as the run is copied a vector at a time. Clears `ascii` when
/// the run holds a byte beyond ASCII.
size_t CopyPlainRun(std::string_view source, size_t at, char* out, size_t room, bool& ascii)
{
    const size_t start = at;
    unsigned beyondAscii = 0;
    for (; at + VectorSize < source.size() && at - start < room; at += VectorSize) {
        const Chars here = VectorAt(source, at);
        std::memcpy(out + (at - start), &here, VectorSize);
        const unsigned stops = RunMayStop(here, VectorAt(source, at + 1));
        beyondAscii |= BitsOf(here) & (stops ? Below(std::countr_zero(stops)) : ~0u); // the sign bits
        if (stops) {
            at += std::countr_zero(stops);
            break;
        }
    }
    while (at < source.size() && at - start < room) {
        const bool spaceBeforePlain = source[at] == ' ' && at + 1 < source.size() && IsPlain(source[at + 1]);
        if (!spaceBeforePlain && !IsPlain(source[at]))
            break;
        for (const size_t end = at + 1 + spaceBeforePlain; at < end; ++at) {
            out[at - start] = source[at];
            beyondAscii |= source[at] < 0;
        }
    }
    ascii = ascii && beyondAscii == 0;
    return std::min(at - start, room);
}

/// Room for the text of a quoted string, as TakeQuoted() writes it.
using QuotedBuffer = std::array<char, MaxQuotedLength + VectorSize>;

/// Copies the plain runs of `source` from `at` on to `text` after its `length` characters, up to MaxQuotedLength of
/// them, with the line breaks and blanks between them, which make one space. Stops at what has rules of its own, a
/// tab or a quote, and at the end. `source` has a plain character at `at`.
void CopyPlainRuns(std::string_view source, size_t& at, QuotedBuffer& text, size_t& length, bool& ascii)
{
    for (;;) {
        const size_t run = CopyPlainRun(source, at, text.data() + length, MaxQuotedLength - length, ascii);
        at += run;
        length += run;
        if (length == MaxQuotedLength || at == source.size())
            return;
        const char c = source[at];
        if (c != ' ' && c != '\n' && c != '\r')
            return;
        // A run never ends with a space; carriage returns alone make none.
        const size_t end = DroppedEnd(source, at);
        if (!std::all_of(source.begin() + at, source.begin() + end, [](char d) { return d == '\r'; }))
            text[length++] = ' ';
        at = end;
        if (length == MaxQuotedLength || at == source.size() || !IsPlain(source[at]))
            return;
    }
}

/// Writes the text of a quoted string to `text` and gives its length: its lines and runs of blanks joined by single
/// blanks, each doubled quote as one, and cut to length. Runs of plain text are copied whole; the blanks, line ends
/// and quotes between them are taken one at a time. Clears `ascii` when the text holds a byte beyond ASCII.
size_t TakeQuoted(std::string_view source, QuotedBuffer& text, bool& ascii)
{
    size_t length = 0;
    char previous = ' ';
    bool quoteTaken = false; ///< The first of a doubled quote: the quotes of a string's text come in pairs.
    for (size_t at = 0; at < source.size() && length < MaxQuotedLength;) {
        const char c = source[at];
        if (IsPlain(c)) {
            CopyPlainRuns(source, at, text, length, ascii);
            previous = text[length - 1];
            continue;
        }
        if (previous == ' ') {
            // Spaces and line breaks after a space are dropped, as the indents of the lines of a text are.
            if (const size_t kept = DroppedEnd(source, at); kept != at) {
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
    QuotedBuffer text;
    bool ascii = true;
    const auto length = static_cast<qsizetype>(TakeQuoted(source, text, ascii));
    return take(QByteArrayView(text.data(), length), ascii);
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
