// Feeds datagrams to the decoder. What decodes must encode to the same again, and so must the text of each value.

#include "snmp/UsmSession.h"

#include <cstdlib>

namespace {

void Require(bool condition)
{
    if (!condition)
        std::abort();
}

void CheckTexts(const SNMP_PACKET& packet)
{
    for (const auto& [name, value] : packet.bindings) {
        Require(CSnmp::StringToOid(CSnmp::OidToString(name)) == name);
        Require(CSnmp::StringToAsnAny(CSnmp::AsnAnyToString(value), value.Type()) == value);
    }
}

void CheckV3(const V3Message& message, QByteArrayView datagram)
{
    Require(datagram.sliced(message.digestOffset).startsWith(message.digest));
    if (const auto pdu = SnmpCodec::DecodeScopedPdu(message.scopedPdu))
        CheckTexts(*pdu);

    // No input gets past the digest, so the ciphers are fed directly.
    const QByteArray key(32, 'k');
    for (const PrivProtocol cipher : {PrivProtocol::TripleDes, PrivProtocol::Aes256})
        Usm::Decrypt(cipher, key, message);

    UsmSession session({message.userName, AuthProtocol::Sha1, key, PrivProtocol::Aes128, key});
    session.JudgeProbeAnswer(message, {});
    Require(!std::holds_alternative<SNMP_PACKET>(session.Judge(message, datagram, SnmpV3Settings::MaxTimeWindow, {})));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArrayView datagram(data, qsizetype(size));
    if (const auto packet = SnmpCodec::Decode(datagram)) {
        Require(SnmpCodec::Decode(SnmpCodec::Encode(*packet).value()) == packet);
        CheckTexts(*packet);
    } else if (const auto message = SnmpCodec::DecodeV3(datagram)) {
        CheckV3(*message, datagram);
    } else {
        SnmpCodec::DecodeHeading(datagram);
    }
    return 0;
}
