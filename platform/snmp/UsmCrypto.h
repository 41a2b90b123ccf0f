#pragma once

#include "snmp/SnmpCodec.h"

#include <platform/snmp/SnmpV3Settings.h>

/// How a key is made longer than its hash. No standard says, and agents do it in either way.
enum class KeyExtension { Blumenthal, Reeder };

/// The cryptography of the user-based security model: RFC 3414, RFC 3826 and the 3DES and AES-192/256 drafts.
namespace Usm {

QByteArray LocalizeKey(AuthProtocol protocol, const QByteArray& userKey, const QByteArray& engineId);

/// The bytes of key that a cipher takes, with those that seed its initialisation vector.
qsizetype PrivKeyLength(PrivProtocol protocol);

/// A localised key, cut or extended to `length`.
QByteArray FitKey(AuthProtocol protocol, QByteArray key, const QByteArray& engineId, qsizetype length,
                  KeyExtension extension);

/// Encodes the message with its digest.
QByteArray Sign(AuthProtocol protocol, const QByteArray& key, V3Message message);
bool Verify(AuthProtocol protocol, const QByteArray& key, const V3Message& message, QByteArrayView datagram);

/// Encrypts the scoped PDU in place and sets the salt, from a counter that never repeats under one key.
[[nodiscard]] bool Encrypt(PrivProtocol protocol, const QByteArray& key, quint64 counter, V3Message& message);
std::optional<QByteArray> Decrypt(PrivProtocol protocol, const QByteArray& key, const V3Message& message);

} // namespace Usm
