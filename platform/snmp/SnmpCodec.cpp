/*
 * Encodes SNMP messages to BER and decodes them, for versions 1, 2c and 3. The functions nest as
 * the format does: the PDU functions serve both the community messages and the scoped PDU of
 * version 3, whose envelope EncodeV3 and DecodeV3 handle separately so that cryptography can come
 * between. Bad input throws Ber::Error deep inside, and Attempt turns that into an empty optional.
 * Readers consume fields as they go, so the order of the reading calls is the wire format.
 */
#include "snmp/SnmpCodec.h"

#include "snmp/Ber.h"

#include <platform/snmp/SnmpV3Settings.h>

#include <QtEndian>

namespace SnmpCodec {
namespace {

constexpr qint32 MaxMessageSize = 65507;
// Bits of the one flags byte in a version 3 header: authenticated, encrypted and reportable
// together give 1 + 2 + 4 = 7.
constexpr char AuthFlag = 1;
constexpr char PrivFlag = 2;
constexpr char ReportableFlag = 4;

template <typename Function>
auto Attempt(Function function) -> std::optional<decltype(function())>
{
    try {
        return function();
    } catch (const Ber::Error&) {
        return std::nullopt;
    }
}

void Require(bool condition)
{
    if (!condition)
        throw Ber::Error();
}

QByteArray EncodeTrapHeader(const SnmpV1Trap& trap)
{
    return Ber::Oid(trap.enterprise) + Ber::Value(AsnAny::IpAddress(trap.agentAddress)) +
           Ber::Integer(qint32(trap.generic)) + Ber::Integer(qint32(trap.specific)) +
           Ber::Value(AsnAny::TimeTicks(trap.timeStamp));
}

QByteArray EncodePdu(const SNMP_PACKET& packet)
{
    // A version 1 trap has its own header in place of the three integers. The request id is
    // written as signed, so 4294967295 goes out as -1, and DecodePdu casts it back.
    const QByteArray header = packet.pduType == PduType::TrapV1
                                  ? EncodeTrapHeader(packet.trap)
                                  : Ber::Integer(qint32(packet.requestId)) + Ber::Integer(qint32(packet.errorStatus)) +
                                        Ber::Integer(packet.errorIndex);
    QByteArray bindings;
    for (const SnmpVarBind& binding : packet.bindings)
        bindings += Ber::Sequence(Ber::Oid(binding.name) + Ber::Value(binding.value));
    return Ber::Element(quint8(packet.pduType), header + Ber::Sequence(bindings));
}

SnmpV1Trap DecodeTrapHeader(Ber::Reader& pdu)
{
    SnmpV1Trap trap;
    trap.enterprise = pdu.Oid();
    const QByteArrayView address = pdu.Content(quint8(AsnType::IpAddress));
    // The size is checked before the read, which takes four bytes, highest first: 01 02 03 04
    // gives 0x01020304.
    Require(address.size() == sizeof trap.agentAddress);
    trap.agentAddress = qFromBigEndian<quint32>(address.data());
    trap.generic = quint32(pdu.Integer());
    trap.specific = quint32(pdu.Integer());
    const AsnAny timeStamp = pdu.Value();
    Require(timeStamp.IsNumber());
    trap.timeStamp = quint32(timeStamp.ToUInt64());
    return trap;
}

SNMP_PACKET DecodePdu(Ber::Reader& message, SnmpProtocolVersion version)
{
    // The tag doubles as the PDU type, so it is looked at without being consumed and then required
    // when the PDU is opened.
    SNMP_PACKET packet{.pduType = PduType(message.PeekTag()), .version = version};
    Require(packet.pduType >= PduType::Get && packet.pduType <= PduType::Report);
    Ber::Reader pdu = message.Sequence(quint8(packet.pduType));
    if (packet.pduType == PduType::TrapV1) {
        packet.trap = DecodeTrapHeader(pdu);
    } else {
        packet.requestId = quint32(pdu.Integer());
        packet.errorStatus = SnmpError(pdu.Integer());
        packet.errorIndex = pdu.Integer();
    }
    for (Ber::Reader list = pdu.Sequence(); !list.AtEnd();) {
        Ber::Reader binding = list.Sequence();
        // Braces evaluate from left to right, which the reader needs: the name stands before the
        // value.
        packet.bindings.push_back({binding.Oid(), binding.Value()});
    }
    return packet;
}

void DecodeGlobalData(Ber::Reader header, V3Message& message)
{
    message.id = header.Integer();
    header.Integer(); // The largest message that the sender takes; it answers tooBig or drops a larger one.
    const QByteArrayView flags = header.Octets();
    Require(flags.size() == 1 && header.Integer() == SnmpV3Settings::UserBasedSecurityModel);
    message.authenticated = flags[0] & AuthFlag;
    message.encrypted = flags[0] & PrivFlag;
    message.reportable = flags[0] & ReportableFlag;
    // Encryption without authentication is refused: of the two low bits, the values 0, 1 and 3
    // pass and 2 does not.
    Require(message.authenticated || !message.encrypted);
}

void DecodeSecurityParameters(Ber::Reader usm, QByteArrayView datagram, V3Message& message)
{
    message.engineId = usm.Octets().toByteArray();
    message.engineBoots = usm.Integer();
    message.engineTime = usm.Integer();
    Require(message.engineId.size() <= MaxEngineIdLength && message.engineBoots >= 0 && message.engineTime >= 0);
    message.userName = usm.Octets().toByteArray();
    const QByteArrayView digest = usm.Octets();
    message.digest = digest.toByteArray();
    // This works only while the reader's views point into the datagram itself; a copied digest
    // would have no place in it.
    message.digestOffset = digest.data() - datagram.data();
    message.salt = usm.Octets().toByteArray();
}

} // namespace

std::optional<QByteArray> Encode(const SNMP_PACKET& packet)
{
    return Attempt([&] {
        return Ber::Sequence(Ber::Integer(qint32(packet.version)) + Ber::Octets(packet.community) + EncodePdu(packet));
    });
}

std::optional<SNMP_PACKET> Decode(QByteArrayView datagram)
{
    return Attempt([&] {
        Ber::Reader message = Ber::Reader(datagram).Sequence();
        const auto version = SnmpProtocolVersion(message.Integer());
        Require(version == SnmpProtocolVersion::V1 || version == SnmpProtocolVersion::V2c);
        const QByteArrayView community = message.Octets();
        SNMP_PACKET packet = DecodePdu(message, version);
        packet.community = community.toByteArray();
        return packet;
    });
}

QByteArray EncodeV3(V3Message& message)
{
    const char flags = (message.authenticated ? AuthFlag : 0) | (message.encrypted ? PrivFlag : 0) |
                       (message.reportable ? ReportableFlag : 0);
    const QByteArray header =
        Ber::Sequence(Ber::Integer(message.id) + Ber::Integer(MaxMessageSize) + Ber::Octets({&flags, 1}) +
                      Ber::Integer(SnmpV3Settings::UserBasedSecurityModel));
    const QByteArray salt = Ber::Octets(message.salt);
    const QByteArray usm = Ber::Sequence(Ber::Octets(message.engineId) + Ber::Integer(message.engineBoots) +
                                         Ber::Integer(message.engineTime) + Ber::Octets(message.userName) +
                                         Ber::Octets(message.digest) + salt);
    // Ciphertext is wrapped in an octet string, while a plain scoped PDU is already an element and
    // goes in as it is.
    const QByteArray data = message.encrypted ? Ber::Octets(message.scopedPdu) : message.scopedPdu;
    const QByteArray datagram =
        Ber::Sequence(Ber::Integer(qint32(SnmpProtocolVersion::V3)) + header + Ber::Octets(usm) + data);
    // Counted from the end, since only the salt element and the data follow the digest: 120 bytes
    // in all, with 50 of data, 10 of salt and a 12-byte digest, put it at 48. The digest must have
    // its final length before encoding, so that filling it in later moves nothing.
    message.digestOffset = datagram.size() - data.size() - salt.size() - message.digest.size();
    return datagram;
}

std::optional<V3Message> DecodeV3(QByteArrayView datagram)
{
    return Attempt([&] {
        Ber::Reader reader = Ber::Reader(datagram).Sequence();
        Require(SnmpProtocolVersion(reader.Integer()) == SnmpProtocolVersion::V3);
        V3Message message;
        DecodeGlobalData(reader.Sequence(), message);
        DecodeSecurityParameters(Ber::Reader(reader.Octets()).Sequence(), datagram, message);
        // The remainder keeps the header of the scoped PDU, so DecodeScopedPdu can open it just as
        // it opens decrypted bytes.
        message.scopedPdu = (message.encrypted ? reader.Octets() : reader.Rest()).toByteArray();
        return message;
    });
}

std::optional<QByteArray> EncodeScopedPdu(const SNMP_PACKET& packet, const QByteArray& contextEngineId,
                                          const QByteArray& contextName)
{
    return Attempt(
        [&] { return Ber::Sequence(Ber::Octets(contextEngineId) + Ber::Octets(contextName) + EncodePdu(packet)); });
}

std::optional<SNMP_PACKET> DecodeScopedPdu(QByteArrayView bytes)
{
    return Attempt([&] {
        Ber::Reader scoped = Ber::Reader(bytes).Sequence();
        scoped.Octets(); // The context's engine ID and name, which echo the request's.
        scoped.Octets();
        return DecodePdu(scoped, SnmpProtocolVersion::V3);
    });
}

std::optional<Heading> DecodeHeading(QByteArrayView datagram)
{
    return Attempt([&] {
        // Opening takes the place of Sequence at each level here, so that a length reaching past
        // the received bytes need not end the decoding.
        Ber::Reader message = Ber::Reader(datagram).Opening(Ber::SequenceTag);
        const auto version = SnmpProtocolVersion(message.Integer());
        if (version == SnmpProtocolVersion::V3)
            return Heading{version, message.Opening(Ber::SequenceTag).Integer()};
        Require(version == SnmpProtocolVersion::V1 || version == SnmpProtocolVersion::V2c);
        message.Octets(); // The community.
        const auto pduType = PduType(message.PeekTag());
        // A version 1 trap has no request id to give: its PDU begins with the enterprise OID.
        Require(pduType >= PduType::Get && pduType <= PduType::Report && pduType != PduType::TrapV1);
        return Heading{version, message.Opening(quint8(pduType)).Integer()};
    });
}

} // namespace SnmpCodec
