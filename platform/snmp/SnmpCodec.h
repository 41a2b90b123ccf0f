#pragma once

#include <platform/snmp/SnmpPacket.h>

#include <QByteArrayView>

#include <optional>

/// An SNMPv3 message of the user-based security model, before or after its cryptography.
struct V3Message {
    qint32 id = 0;
    bool authenticated = false;
    bool encrypted = false;
    bool reportable = false;
    QByteArray engineId{};
    qint32 engineBoots = 0;
    qint32 engineTime = 0;
    QByteArray userName{};
    QByteArray digest{};
    QByteArray salt{};
    QByteArray scopedPdu{};     ///< Encoded, and perhaps encrypted.
    qsizetype digestOffset = 0; ///< Where the digest lies in the datagram; set by encoding and by decoding.
};

/// Messages to bytes and back. Decoding gives nothing for malformed bytes; encoding, for an impossible OID.
namespace SnmpCodec {

/// An SNMPv1 or SNMPv2c message.
std::optional<QByteArray> Encode(const SNMP_PACKET& packet);
std::optional<SNMP_PACKET> Decode(QByteArrayView datagram);

QByteArray EncodeV3(V3Message& message);
std::optional<V3Message> DecodeV3(QByteArrayView datagram);

std::optional<QByteArray> EncodeScopedPdu(const SNMP_PACKET& packet, const QByteArray& contextEngineId,
                                          const QByteArray& contextName);

/// A cipher's padding may follow it.
std::optional<SNMP_PACKET> DecodeScopedPdu(QByteArrayView bytes);

/// What the start of a message says of the request it answers.
struct Heading {
    SnmpProtocolVersion version;
    qint32 id; ///< The request id; in SNMPv3, the message id.
};

/// The heading of a message that may be cut short or malformed further on; nothing when even its start is not
/// that of a message that answers a request.
std::optional<Heading> DecodeHeading(QByteArrayView datagram);

} // namespace SnmpCodec
