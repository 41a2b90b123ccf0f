#pragma once

#include <platform/snmp/AsnAny.h>

#include <QByteArrayView>

#include <exception>

/// The subset of the Basic Encoding Rules that SNMP uses: one-byte tags and definite lengths.
namespace Ber {

constexpr quint8 SequenceTag = 0x30;
constexpr size_t MaxOidLength = 128;

/// Thrown for bytes that are malformed, and for a value that has no encoding.
struct Error : std::exception {};

bool IsEncodable(const AsnObjectIdentifier& oid);

QByteArray Element(quint8 tag, QByteArrayView content);
QByteArray Sequence(QByteArrayView content);
QByteArray Integer(qint32 number);
QByteArray Octets(QByteArrayView bytes);
QByteArray Oid(const AsnObjectIdentifier& oid);
QByteArray Value(const AsnAny& value);

/// The value of a number's type with that content, which must not be empty. A number that the type cannot hold keeps
/// its bytes, as AsnAny::IsMalformed() says.
AsnAny NumberValue(AsnType type, QByteArrayView content);

/// Reads elements one after another. It and the views that it returns point into the caller's bytes.
class Reader {
public:
    explicit Reader(QByteArrayView bytes) : m_rest(bytes) {}

    bool AtEnd() const { return m_rest.isEmpty(); }
    QByteArrayView Rest() const { return m_rest; }
    quint8 PeekTag() const;

    /// The content of the next element, which must have that tag.
    QByteArrayView Content(quint8 tag);

    Reader Sequence(quint8 tag = SequenceTag) { return Reader(Content(tag)); }

    /// The start of the next element, which must have that tag and may be cut short where the bytes end.
    Reader Opening(quint8 tag);
    QByteArrayView Octets() { return Content(quint8(AsnType::OctetString)); }
    qint32 Integer();
    AsnObjectIdentifier Oid();
    AsnAny Value();

private:
    QByteArrayView Take(qsizetype count);
    qsizetype Length();

    QByteArrayView m_rest;
};

} // namespace Ber
