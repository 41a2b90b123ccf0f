#include "snmp/Ber.h"

#include <limits>
#include <optional>

namespace Ber {
namespace {

constexpr quint8 HighBit = 0x80;
constexpr quint8 LowBits = 0x7F;
constexpr int MaxLengthBytes = 4;
constexpr int MaxNumberBytes = 9;
constexpr quint64 MaxSubIdentifier = std::numeric_limits<quint32>::max();

/// The first two sub-identifiers share one number: 40 times the first, plus the second.
constexpr quint64 ArcsPerRoot = 40;
constexpr quint64 LastRoot = 2;

/// The shortest two's-complement form.
QByteArray NumberContent(quint64 bits, bool negative)
{
    const char fill = negative ? '\xFF' : '\0';
    QByteArray content(1, fill);
    for (int shift = 56; shift >= 0; shift -= 8)
        content += char(bits >> shift);
    qsizetype start = 0;
    while (start + 1 < content.size() && content[start] == fill && bool(content[start + 1] & HighBit) == negative)
        ++start;
    return content.sliced(start);
}

/// Agents often leave out the zero byte in front of a large unsigned number, so only INTEGER has a sign.
quint64 ReadNumber(QByteArrayView content, bool isSigned)
{
    if (content.isEmpty() || content.size() > MaxNumberBytes)
        throw Error();
    quint64 bits = isSigned && (content.front() & HighBit) ? ~quint64(0) : 0;
    for (const char byte : content)
        bits = bits << 8 | quint8(byte);
    return bits;
}

/// Nothing when the number does not fit in 64 bits; only a zero byte may stand in front of eight.
std::optional<quint64> ReadUnsigned(QByteArrayView content)
{
    if (content.size() > MaxNumberBytes || (content.size() == MaxNumberBytes && content.front() != 0))
        return std::nullopt;
    return ReadNumber(content, false);
}

std::optional<quint64> ReadInteger32(QByteArrayView content)
{
    constexpr qsizetype WidestSigned = sizeof(qint64);
    if (content.size() > WidestSigned)
        return std::nullopt;
    const auto number = qint64(ReadNumber(content, true));
    if (number < std::numeric_limits<qint32>::min() || number > std::numeric_limits<qint32>::max())
        return std::nullopt;
    return quint64(number);
}

/// The number that the content gives, if the type holds it.
std::optional<quint64> NumberOf(AsnType type, QByteArrayView content)
{
    if (type == AsnType::Integer)
        return ReadInteger32(content);
    const std::optional<quint64> number = ReadUnsigned(content);
    if (type == AsnType::Counter64 || !number || *number <= std::numeric_limits<quint32>::max())
        return number;
    return std::nullopt;
}

void AppendSubIdentifier(QByteArray& content, quint64 number)
{
    for (int shift = 28; shift > 0; shift -= 7) {
        if (number >> shift)
            content += char(number >> shift | HighBit);
    }
    content += char(number & LowBits);
}

} // namespace

bool IsEncodable(const AsnObjectIdentifier& oid)
{
    if (oid.empty() || oid.size() > MaxOidLength || oid[0] > LastRoot)
        return false;
    const quint64 limit = oid[0] == LastRoot ? MaxSubIdentifier - LastRoot * ArcsPerRoot : ArcsPerRoot - 1;
    return oid.size() == 1 || oid[1] <= limit;
}

QByteArray Element(quint8 tag, QByteArrayView content)
{
    QByteArray element;
    element.reserve(2 + MaxLengthBytes + content.size());
    element += char(tag);
    const qsizetype length = content.size();
    if (length <= LowBits) {
        element += char(length);
    } else {
        int count = 1;
        while (length >> 8 * count)
            ++count;
        element += char(HighBit | count);
        while (count-- > 0)
            element += char(length >> 8 * count);
    }
    element.append(content);
    return element;
}

QByteArray Sequence(QByteArrayView content)
{
    return Element(SequenceTag, content);
}

QByteArray Integer(qint32 number)
{
    return Value(AsnAny::Integer(number));
}

QByteArray Octets(QByteArrayView bytes)
{
    return Element(quint8(AsnType::OctetString), bytes);
}

QByteArray Oid(const AsnObjectIdentifier& oid)
{
    if (!IsEncodable(oid))
        throw Error();
    QByteArray content;
    content.reserve(2 * oid.size());
    AppendSubIdentifier(content, oid[0] * ArcsPerRoot + (oid.size() > 1 ? oid[1] : 0));
    for (size_t i = 2; i < oid.size(); ++i)
        AppendSubIdentifier(content, oid[i]);
    return Element(quint8(AsnType::ObjectIdentifier), content);
}

QByteArray Value(const AsnAny& value)
{
    const AsnType type = value.Type();
    if (type == AsnType::ObjectIdentifier)
        return Oid(value.Oid());
    if (value.IsNumber())
        return Element(quint8(type), NumberContent(value.ToUInt64(), type == AsnType::Integer && value.ToInt64() < 0));
    return Element(quint8(type), value.Bytes());
}

quint8 Reader::PeekTag() const
{
    if (AtEnd())
        throw Error();
    return m_rest.front();
}

QByteArrayView Reader::Content(quint8 tag)
{
    if (quint8(Take(1).front()) != tag)
        throw Error();
    return Take(Length());
}

Reader Reader::Opening(quint8 tag)
{
    if (quint8(Take(1).front()) != tag)
        throw Error();
    const qsizetype length = Length();
    return Reader(Take(std::min(length, m_rest.size())));
}

qint32 Reader::Integer()
{
    return qint32(ReadNumber(Content(quint8(AsnType::Integer)), true));
}

AsnObjectIdentifier Reader::Oid()
{
    const QByteArrayView content = Content(quint8(AsnType::ObjectIdentifier));
    if (content.isEmpty())
        return {0, 0}; // How some agents write zeroDotZero.
    if (content.back() & HighBit)
        throw Error();

    AsnObjectIdentifier oid;
    oid.reserve(std::min<size_t>(content.size() + 1, MaxOidLength));
    quint64 number = 0;
    for (const char byte : content) {
        number = number << 7 | (byte & LowBits);
        if (number > MaxSubIdentifier || oid.size() == MaxOidLength)
            throw Error();
        if (byte & HighBit)
            continue;
        if (oid.empty()) {
            oid.push_back(quint32(std::min(number / ArcsPerRoot, LastRoot)));
            number -= oid[0] * ArcsPerRoot;
        }
        oid.push_back(quint32(number));
        number = 0;
    }
    return oid;
}

AsnAny NumberValue(AsnType type, QByteArrayView content)
{
    if (content.isEmpty())
        throw Error();
    if (const std::optional<quint64> number = NumberOf(type, content))
        return AsnAny::Unsigned(type, *number);
    return AsnAny::Octets(type, content.toByteArray());
}

AsnAny Reader::Value()
{
    const quint8 tag = PeekTag();
    switch (const auto type = AsnType(tag)) {
    case AsnType::ObjectIdentifier:
        return AsnAny::ObjectIdentifier(Oid());
    case AsnType::Integer:
    case AsnType::Counter32:
    case AsnType::Gauge32:
    case AsnType::TimeTicks:
    case AsnType::UInteger32:
    case AsnType::Counter64:
        return NumberValue(type, Content(tag));
    case AsnType::Null:
    case AsnType::NoSuchObject:
    case AsnType::NoSuchInstance:
    case AsnType::EndOfMibView:
        Content(tag);
        return AsnAny::Empty(type);
    default:
        return AsnAny::Octets(type, Content(tag).toByteArray());
    }
}

QByteArrayView Reader::Take(qsizetype count)
{
    if (count > m_rest.size())
        throw Error();
    const QByteArrayView taken = m_rest.first(count);
    m_rest = m_rest.sliced(count);
    return taken;
}

qsizetype Reader::Length()
{
    const quint8 first = Take(1).front();
    if (!(first & HighBit))
        return first;
    const int count = first & LowBits;
    if (count > MaxLengthBytes)
        throw Error();
    return qsizetype(ReadNumber(Take(count), false));
}

} // namespace Ber
