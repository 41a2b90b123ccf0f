/*
 * Turns SNMP values, types, errors and failures into text, and the text of values back into
 * values. AsnAnyToString and StringToAsnAny form a pair: quotes, hexadecimal and escaped endings
 * are chosen in StringText and undone in ParseStringText, so that a string's bytes can be read
 * back from what is shown. A change to one side, or to the prefixes and escapes both use, needs
 * the matching change on the other. Parsing reports bad text as an empty optional.
 */
#include <platform/snmp/Snmp.h>

#include "snmp/Ber.h"

#include <QStringList>
#include <QtEndian>

#include <algorithm>
#include <array>
#include <charconv>
#include <limits>

namespace {

constexpr QLatin1String HexPrefix("0x");

/// The zero byte with which some agents end their texts, written as in C, as a final line break is.
constexpr QLatin1String FinalZeroEscape("\\0");

/// What texts showed for that zero before, which still reads as one.
constexpr QChar FinalZeroSymbol(u'\u2400');

/// The final line break that many agents put behind a description, written as in C so that the text shows on one
/// line and its bytes can be read back from it. The longest first, as they are read.
constexpr std::array<std::pair<QLatin1String, QLatin1String>, 3> FinalLineBreaks{{
    {QLatin1String("\r\n"), QLatin1String("\\r\\n")},
    {QLatin1String("\n"), QLatin1String("\\n")},
    {QLatin1String("\r"), QLatin1String("\\r")},
}};

/// What a value that does not fit its type shows in front of its bytes.
constexpr QLatin1String MalformedPrefix("Malformed: ");

// The bytes 0A FF show as 0x0A FF. The prefix is added after the upper-casing, so its x stays
// small, and no bytes give the bare prefix, which ParseHexText reads back as no bytes.
QString HexText(const QByteArray& bytes)
{
    return HexPrefix + QString::fromLatin1(bytes.toHex(' ').toUpper());
}

/// "0x" and pairs of digits, with or without blanks between the pairs.
std::optional<QByteArray> ParseHexText(QStringView text)
{
    if (!text.startsWith(HexPrefix))
        return std::nullopt;
    QByteArray digits;
    for (const char character : text.sliced(HexPrefix.size()).toLatin1()) {
        // The cast keeps bytes above 127 from reaching isxdigit as negative numbers. A blank
        // passes only after whole pairs: 0x0A FF and 0x0AFF both give two bytes, 0x0 A gives
        // nothing.
        if (std::isxdigit(uchar(character)))
            digits += character;
        else if (character != ' ' || digits.size() % 2 != 0)
            return std::nullopt;
    }
    if (digits.size() % 2 != 0)
        return std::nullopt;
    return QByteArray::fromHex(digits);
}

std::optional<QLatin1String> FinalLineBreakIn(QStringView text)
{
    // With the shorter forms first, a text ending in \r\n would match \n and leave \r behind in
    // the body.
    for (const auto& [bytes, escape] : FinalLineBreaks) {
        if (text.endsWith(escape))
            return escape;
    }
    return std::nullopt;
}

bool IsQuoted(QStringView text)
{
    // The size test keeps a lone quote from serving as both ends, and an empty text from being
    // asked for its front.
    return text.size() >= 2 && text.front() == '"' && text.back() == '"';
}

/// A printable string that would be read as hexadecimal, or as ending in a line break, is shown in quotes; so then
/// is such a string in quotes.
bool NeedsQuotes(QStringView text)
{
    // Every layer is taken off before the test: 0x41 shows in one pair of quotes, and the same
    // text already in quotes shows in two, of which reading removes one. Quotes around ordinary
    // words need no more.
    while (IsQuoted(text))
        text = text.sliced(1, text.size() - 2);
    return ParseHexText(text).has_value() || FinalLineBreakIn(text).has_value() || text.endsWith(FinalZeroEscape);
}

bool IsPrintable(QStringView text)
{
    // Whole code points are tested, so a surrogate pair counts as one character. The symbol is
    // refused because a text ending in it would be read as ending in a zero byte.
    return std::ranges::all_of(text.toUcs4(),
                               [](char32_t code) { return QChar::isPrint(code) && code != FinalZeroSymbol.unicode(); });
}

/// How the end of a string shows: a line break, then a zero byte, either or both.
struct Ending {
    qsizetype size = 0; ///< In bytes.
    QString text;
};

Ending EndingOf(QByteArrayView bytes)
{
    // Shorter strings that end in a zero are more often numbers, masks or hardware addresses than texts.
    constexpr qsizetype ShortestZeroEndedText = 7;
    Ending ending;
    // Six bytes ending in a zero keep it as part of the value, while Router with a zero behind it
    // has seven and counts as text.
    if (bytes.size() >= ShortestZeroEndedText && bytes.back() == '\0') {
        ending = {1, FinalZeroEscape};
        bytes.chop(1);
    }
    // The zero stood last and is already off, so a line break before it is found now. Router
    // followed by CR, LF and a zero ends up with a size of 3 and the text \r\n\0.
    for (const auto& [lineBreak, escape] : FinalLineBreaks) {
        if (bytes.endsWith(QByteArrayView(lineBreak.data(), lineBreak.size()))) {
            ending = {ending.size + lineBreak.size(), escape + ending.text};
            break;
        }
    }
    return ending;
}

QString StringText(const QByteArray& bytes)
{
    const Ending ending = EndingOf(bytes);
    const QByteArray body = bytes.chopped(ending.size);
    const QString text = QString::fromUtf8(body.constData(), body.size());
    // Bytes that are not valid UTF-8 decode to replacement characters, which can pass as
    // printable; encoding the text again and comparing shows the loss. The fallback covers all the
    // bytes, ending included.
    if (!IsPrintable(text) || text.toUtf8() != body)
        return HexText(bytes);
    return (NeedsQuotes(text) ? '"' + text + '"' : text) + ending.text;
}

// Takes the text apart from the outside in, the reverse of StringText: hexadecimal as a whole,
// then the zero, the line break and the quotes.
QByteArray ParseStringText(const QString& text)
{
    if (const std::optional<QByteArray> bytes = ParseHexText(text))
        return *bytes;
    QStringView body = text;
    QByteArray ending;
    if (body.endsWith(FinalZeroEscape) || body.endsWith(FinalZeroSymbol)) {
        ending = QByteArray(1, '\0');
        body.chop(body.endsWith(FinalZeroSymbol) ? 1 : FinalZeroEscape.size());
    }
    if (const std::optional<QLatin1String> escape = FinalLineBreakIn(body)) {
        const auto found = std::ranges::find(FinalLineBreaks, *escape, &decltype(FinalLineBreaks)::value_type::second);
        // The line break goes in front of the zero, as it stood: Linux\r\n\0 yields Linux and then
        // 0D 0A 00.
        ending.prepend(found->first.data(), found->first.size());
        body.chop(escape->size());
    }
    // Quotes that StringText had no need to add belong to the string and stay.
    if (IsQuoted(body) && NeedsQuotes(body))
        body = body.sliced(1, body.size() - 2);
    return body.toUtf8() + ending;
}

/// A malformed value of the type, from its text; the bytes are taken as the decoder would take them.
std::optional<AsnAny> ParseMalformedText(QStringView text, AsnType type)
{
    const bool mayBeMalformed = CSnmp::IsChartType(type) || type == AsnType::IpAddress;
    const std::optional<QByteArray> bytes = mayBeMalformed && text.startsWith(MalformedPrefix)
                                                ? ParseHexText(text.sliced(MalformedPrefix.size()))
                                                : std::nullopt;
    if (!bytes)
        return std::nullopt;
    if (type == AsnType::IpAddress)
        return AsnAny::Octets(type, *bytes);
    try {
        return Ber::NumberValue(type, *bytes);
    } catch (const Ber::Error&) {
        return std::nullopt;
    }
}

template <typename T>
std::optional<T> ParseNumber(QStringView text)
{
    const QByteArray digits = text.toLatin1();
    T number{};
    const auto [end, error] = std::from_chars(digits.cbegin(), digits.cend(), number);
    // The whole text has to be one number that fits: for 32 unsigned bits, 12a stops early and
    // 4294967296 is out of range, and both give nothing, as an empty text does.
    if (error != std::errc() || end != digits.cend())
        return std::nullopt;
    return number;
}

template <typename T, typename Make>
std::optional<AsnAny> ValueFrom(const std::optional<T>& parsed, Make make)
{
    if (!parsed)
        return std::nullopt;
    return make(*parsed);
}

} // namespace

QString CSnmp::OidToString(const AsnObjectIdentifier& oid)
{
    constexpr qsizetype WidestNumber = std::numeric_limits<quint32>::digits10 + 1;
    // Each number gets room for ten digits and a dot, the most it can need, as 4294967295 has ten
    // digits; so to_chars cannot run out. An OID of three numbers gets 33 bytes, and the text is
    // cut to what was written.
    QByteArray text(qsizetype(oid.size()) * (WidestNumber + 1), Qt::Uninitialized);
    char* const begin = text.data();
    char* end = begin;
    for (const quint32 number : oid) {
        if (end != begin)
            *end++ = '.';
        end = std::to_chars(end, end + WidestNumber, number).ptr;
    }
    return QString::fromLatin1(begin, end - begin);
}

std::optional<AsnObjectIdentifier> CSnmp::StringToOid(const QString& text)
{
    QStringView rest = QStringView(text).trimmed();
    // One leading dot is allowed, so .1.3.6 reads as 1.3.6, but 1..3 has an empty part and gives
    // nothing.
    if (rest.startsWith('.'))
        rest = rest.sliced(1);
    AsnObjectIdentifier oid;
    for (const QStringView part : rest.split('.')) {
        const std::optional<quint32> number = ParseNumber<quint32>(part);
        if (!number || oid.size() == Ber::MaxOidLength)
            return std::nullopt;
        oid.push_back(*number);
    }
    return oid;
}

QString CSnmp::AsnAnyToString(const AsnAny& value, OctetDisplay octets)
{
    // Comes first because a malformed value still carries the type it failed to fit, and the
    // branches below go by type.
    if (value.IsMalformed())
        return MalformedPrefix + HexText(value.Bytes());
    if (value.IsNumber())
        return value.Type() == AsnType::Integer ? QString::number(value.ToInt64()) : QString::number(value.ToUInt64());
    if (value.IsException())
        return ValueTypeToString(value.Type());
    const QByteArray bytes = value.Bytes();
    switch (value.Type()) {
    case AsnType::Null:
        return {};
    case AsnType::ObjectIdentifier:
        return OidToString(value.Oid());
    case AsnType::OctetString:
        return octets == OctetDisplay::Hex && !bytes.isEmpty() ? HexText(bytes) : StringText(bytes);
    case AsnType::IpAddress:
        return Ipv4ToString(qFromBigEndian<quint32>(bytes.data()));
    default:
        return HexText(bytes);
    }
}

std::optional<AsnAny> CSnmp::StringToAsnAny(const QString& text, AsnType type)
{
    const QString trimmed = text.trimmed();
    if (std::optional<AsnAny> malformed = ParseMalformedText(trimmed, type))
        return malformed;
    switch (type) {
    case AsnType::Integer:
        return ValueFrom(ParseNumber<qint32>(trimmed), AsnAny::Integer);
    case AsnType::Counter32:
    case AsnType::Gauge32:
    case AsnType::TimeTicks:
    case AsnType::UInteger32:
        return ValueFrom(ParseNumber<quint32>(trimmed), std::bind_front(AsnAny::Unsigned, type));
    case AsnType::Counter64:
        return ValueFrom(ParseNumber<quint64>(trimmed), AsnAny::Counter64);
    case AsnType::OctetString:
        // Uses the untrimmed text, since blanks at either end of a string are part of its value.
        return AsnAny::OctetString(ParseStringText(text));
    case AsnType::ObjectIdentifier:
        // StringToOid checks numbers and length only; whether the OID can be written in BER is
        // asked here, before a value is made of it.
        if (const auto oid = StringToOid(trimmed); oid && Ber::IsEncodable(*oid))
            return AsnAny::ObjectIdentifier(*oid);
        return std::nullopt;
    case AsnType::Null:
    case AsnType::NoSuchObject:
    case AsnType::NoSuchInstance:
    case AsnType::EndOfMibView:
        // Accepts what AsnAnyToString shows for these types: nothing for Null, the name for the
        // exceptions.
        if (trimmed.isEmpty() || trimmed == ValueTypeToString(type))
            return AsnAny::Empty(type);
        return std::nullopt;
    case AsnType::IpAddress:
        if (const std::optional<quint32> address = StringToIpv4(trimmed))
            return AsnAny::IpAddress(*address);
        [[fallthrough]];
    default:
        return ValueFrom(ParseHexText(trimmed), std::bind_front(AsnAny::Octets, type));
    }
}

// The names of Null and the exceptions are also read back by StringToAsnAny, so renaming one
// changes which texts it accepts.
QString CSnmp::ValueTypeToString(AsnType type)
{
    switch (type) {
    case AsnType::Integer:
        return "Integer";
    case AsnType::BitString:
        return "BitString";
    case AsnType::OctetString:
        return "OctetStr";
    case AsnType::Null:
        return "Null";
    case AsnType::ObjectIdentifier:
        return "OID";
    case AsnType::IpAddress:
        return "IPAddress";
    case AsnType::Counter32:
        return "Counter";
    case AsnType::Gauge32:
        return "Gauge";
    case AsnType::TimeTicks:
        return "TimeTicks";
    case AsnType::Opaque:
        return "Opaque";
    case AsnType::Counter64:
        return "Counter64";
    case AsnType::UInteger32:
        return "UInteger";
    case AsnType::NoSuchObject:
        return "noSuchObject";
    case AsnType::NoSuchInstance:
        return "noSuchInstance";
    case AsnType::EndOfMibView:
        return "endOfMibView";
    }
    return QString("Type %1").arg(int(type));
}

QString CSnmp::ErrorStatusToString(SnmpError status)
{
    // Indexed by the status value, so the order is fixed: 2 gives noSuchName. The last index is
    // 18, and 19 shows as error 19.
    static constexpr const char* Names[] = {"noError",
                                            "tooBig",
                                            "noSuchName",
                                            "badValue",
                                            "readOnly",
                                            "genErr",
                                            "noAccess",
                                            "wrongType",
                                            "wrongLength",
                                            "wrongEncoding",
                                            "wrongValue",
                                            "noCreation",
                                            "inconsistentValue",
                                            "resourceUnavailable",
                                            "commitFailed",
                                            "undoFailed",
                                            "authorizationError",
                                            "notWritable",
                                            "inconsistentName"};
    const auto index = size_t(status);
    return index < std::size(Names) ? QString(Names[index]) : QString("error %1").arg(int(status));
}

bool CSnmp::IsChartType(AsnType type)
{
    return type == AsnType::Integer || type == AsnType::Counter32 || type == AsnType::Gauge32 ||
           type == AsnType::TimeTicks || type == AsnType::Counter64 || type == AsnType::UInteger32;
}

namespace {

/// "Replies arrived that could not be used: 2 undecodable from this agent, 1 with a wrong request id."; empty when none
/// did.
QString DescribeUnusable(const SnmpFailure::UnusableCounts& counts)
{
    // The phrases stand in the order of the Unusable values, since the counts are read with the
    // same index.
    static constexpr std::array<const char*, size_t(SnmpFailure::Unusable::Kinds)> Kinds{
        "undecodable from this agent", "with a wrong request id", "from another address or port",
        "in another SNMP version",     "of another PDU type",     "that failed authentication",
    };
    QStringList parts;
    for (size_t kind = 0; kind < Kinds.size(); ++kind) {
        if (counts[kind] > 0)
            parts << QString("%1 %2").arg(counts[kind]).arg(Kinds[kind]);
    }
    return parts.isEmpty() ? QString() : "Replies arrived that could not be used: " + parts.join(", ") + '.';
}

/// The reason's sentence; empty for a plain time-out.
QString ReasonText(SnmpFailure::Reason reason)
{
    using Reason = SnmpFailure::Reason;
    switch (reason) {
    case Reason::Timeout:
        break;
    case Reason::NotSent:
        return "The request could not be sent.";
    case Reason::UnknownUser:
        return "The device does not know the SNMPv3 user name.";
    case Reason::WrongAuthentication:
        return "The device refused the authentication protocol or password.";
    case Reason::WrongPrivacy:
        return "The device refused the privacy protocol or password.";
    case Reason::UnsupportedSecurityLevel:
        return "The device does not support this security level for the user.";
    case Reason::UnknownContext:
        return "The device does not know the context.";
    case Reason::NotInTimeWindow:
        return "The device keeps refusing the request as outside its time window.";
    case Reason::Rejected:
        return "The device rejected the SNMPv3 request.";
    case Reason::Ignored:
        return "The device is there but ignored the request: check the context and the SNMPv3 passwords.";
    }
    return {};
}

} // namespace

QString SnmpFailure::Explanation() const
{
    const QString why = ReasonText(reason);
    const QString unusableReplies = DescribeUnusable(unusable);
    // A blank is added only between two sentences; with one or both empty, joining gives just what
    // there is.
    return why.isEmpty() || unusableReplies.isEmpty() ? why + unusableReplies : why + ' ' + unusableReplies;
}

QString SnmpFailure::Explain(const QString& text) const
{
    const QString explanation = Explanation();
    // A plain time-out with no unusable replies adds nothing, not even a trailing blank.
    return explanation.isEmpty() ? text : text + ' ' + explanation;
}
