/*
 * Derives keys, and signs, verifies, encrypts and decrypts SNMPv3 messages with OpenSSL. A
 * password goes through PwdToKU(), LocalizeKey() and, for a privacy key, FitKey() before it can be
 * used. On the way out Encrypt() has to run before Sign(), since the digest covers the encrypted
 * bytes; on the way in Verify() comes before Decrypt(). Nothing is kept between calls, and
 * failures show as empty arrays, empty optionals or false.
 */
#include "snmp/UsmCrypto.h"

#include <QtEndian>

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>

#include <memory>

namespace {

constexpr qsizetype StretchedPasswordLength = 1024 * 1024;
// HMAC-MD5-96 and HMAC-SHA-96 send only the first 96 bits of the MAC.
constexpr qsizetype DigestLength = 12;
constexpr qsizetype SaltLength = 8;
constexpr qsizetype DesBlock = 8;

// The values are those that EVP_CipherInit_ex() takes for its last argument.
enum class Direction { Decrypt = 0, Encrypt = 1 };

const uchar* Bytes(QByteArrayView bytes)
{
    return reinterpret_cast<const uchar*>(bytes.data());
}

uchar* Writable(QByteArray& bytes)
{
    return reinterpret_cast<uchar*>(bytes.data());
}

template <typename T>
QByteArray BigEndian(T number)
{
    QByteArray bytes(sizeof number, '\0');
    qToBigEndian(number, bytes.data());
    return bytes;
}

// Any protocol but Md5 gets SHA-1, None included, so PwdToKU() and Verify() rule out None before
// they get here.
const EVP_MD* HashOf(AuthProtocol protocol)
{
    return protocol == AuthProtocol::Md5 ? EVP_md5() : EVP_sha1();
}

/// Empty when the system's policy forbids the hash.
QByteArray Hash(AuthProtocol protocol, QByteArrayView bytes)
{
    QByteArray hash(EVP_MAX_MD_SIZE, '\0');
    unsigned length = 0;
    return EVP_Digest(bytes.data(), bytes.size(), Writable(hash), &length, HashOf(protocol), nullptr)
               ? hash.left(length)
               : QByteArray();
}

/// Of a datagram whose digest is all zeros.
QByteArray Digest(AuthProtocol protocol, const QByteArray& key, QByteArrayView datagram)
{
    QByteArray mac(EVP_MAX_MD_SIZE, '\0');
    const bool done = HMAC(HashOf(protocol), key.constData(), int(key.size()), Bytes(datagram), datagram.size(),
                           Writable(mac), nullptr);
    return done ? mac.left(DigestLength) : QByteArray();
}

bool IsDesFamily(PrivProtocol protocol)
{
    return protocol == PrivProtocol::Des || protocol == PrivProtocol::TripleDes;
}

std::optional<QByteArray> RunCipher(const EVP_CIPHER* cipher, const QByteArray& key, const QByteArray& iv,
                                    const QByteArray& input, Direction direction)
{
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                  EVP_CIPHER_CTX_free);
    // The room for one more block is what OpenSSL asks of an output buffer.
    QByteArray output(input.size() + EVP_MAX_BLOCK_LENGTH, '\0');
    int length = 0;
    const bool done = context &&
                      EVP_CipherInit_ex(context.get(), cipher, nullptr, Bytes(key), Bytes(iv), int(direction)) &&
                      EVP_CIPHER_CTX_set_padding(context.get(), 0) &&
                      EVP_CipherUpdate(context.get(), Writable(output), &length, Bytes(input), int(input.size()));
    // Without padding the output is as long as the input. A DES input of 20 bytes would give only
    // its two full blocks, 16 bytes, and is refused here; this is also why no final call is
    // needed.
    if (!done || length != input.size())
        return std::nullopt;
    return output.left(length);
}

std::optional<QByteArray> Crypt(PrivProtocol protocol, const QByteArray& key, const V3Message& message,
                                Direction direction)
{
    // The lengths are checked first because the code below cuts the key and indexes the salt
    // without looking. A salt from the network may have any length.
    if (protocol == PrivProtocol::None || key.size() != Usm::PrivKeyLength(protocol) ||
        message.salt.size() != SaltLength)
        return std::nullopt;

    if (IsDesFamily(protocol)) {
        // The last 8 bytes of the key are no cipher key but the seed of the initialisation vector,
        // which is XORed with the salt. Of 16 bytes for DES, 8 are left as the key, and of 32 for
        // 3DES, 24.
        QByteArray iv = key.right(DesBlock);
        for (qsizetype i = 0; i < DesBlock; ++i)
            iv[i] = char(iv[i] ^ message.salt[i]);
        // 3DES with three equal keys is DES, which OpenSSL otherwise has only in its legacy provider.
        const QByteArray keys = key.chopped(DesBlock).repeated(protocol == PrivProtocol::Des ? 3 : 1);
        return RunCipher(EVP_des_ede3_cbc(), keys, iv, message.scopedPdu, direction);
    }

    const EVP_CIPHER* aes = protocol == PrivProtocol::Aes128   ? EVP_aes_128_cfb128()
                            : protocol == PrivProtocol::Aes192 ? EVP_aes_192_cfb128()
                                                               : EVP_aes_256_cfb128();
    // 4 bytes of boots, 4 of time and 8 of salt make the 16 that AES needs. They come from the
    // message itself, so both ends build the same vector whatever their own clocks say.
    const QByteArray iv = BigEndian(message.engineBoots) + BigEndian(message.engineTime) + message.salt;
    return RunCipher(aes, key, iv, message.scopedPdu, direction);
}

} // namespace

QByteArray PwdToKU(AuthProtocol protocol, const QByteArray& password)
{
    if (protocol == AuthProtocol::None || password.isEmpty())
        return {};
    // One copy more than the whole-number quotient always reaches the length. A password of 10
    // bytes is repeated 104858 times, giving 1048580 bytes, of which the first 1048576 are hashed.
    // An empty one was turned away above, as it would divide by zero.
    const QByteArray stretched = password.repeated(StretchedPasswordLength / password.size() + 1);
    return Hash(protocol, QByteArrayView(stretched).first(StretchedPasswordLength));
}

namespace Usm {

// The engine ID between two copies of the user key makes the result differ for each agent, though
// the password is the same.
QByteArray LocalizeKey(AuthProtocol protocol, const QByteArray& userKey, const QByteArray& engineId)
{
    return Hash(protocol, userKey + engineId + userKey);
}

qsizetype PrivKeyLength(PrivProtocol protocol)
{
    switch (protocol) {
    case PrivProtocol::Des:
    case PrivProtocol::Aes128:
        return 16;
    case PrivProtocol::Aes192:
        return 24;
    case PrivProtocol::Aes256:
    case PrivProtocol::TripleDes:
        return 32;
    default:
        return 0;
    }
}

QByteArray FitKey(AuthProtocol protocol, QByteArray key, const QByteArray& engineId, qsizetype length,
                  KeyExtension extension)
{
    // Blumenthal appends the hash of the whole key so far; Reeder treats the latest piece as a
    // password, then stretches and localizes it. With MD5 a key of 8 bytes grows to 24 and then
    // 40, and is cut to 32 for AES-256. An empty piece means that the hash failed, and ends a loop
    // that would otherwise never finish.
    for (QByteArray piece = key; key.size() < length && !piece.isEmpty(); key += piece) {
        piece = extension == KeyExtension::Blumenthal ? Hash(protocol, key)
                                                      : LocalizeKey(protocol, PwdToKU(protocol, piece), engineId);
    }
    return key.left(length);
}

QByteArray Sign(AuthProtocol protocol, const QByteArray& key, V3Message message)
{
    message.authenticated = true;
    // The digest is computed over the message with 12 zero bytes in its place, which are then
    // overwritten. The offset is read after the encoding, since it is the place in this very
    // datagram.
    message.digest = QByteArray(DigestLength, '\0');
    QByteArray datagram = SnmpCodec::EncodeV3(message);
    const QByteArray digest = Digest(protocol, key, datagram);
    return datagram.replace(message.digestOffset, digest.size(), digest);
}

bool Verify(AuthProtocol protocol, const QByteArray& key, const V3Message& message, QByteArrayView datagram)
{
    // With exactly 12 bytes checked here, the replacement below leaves the datagram at its length.
    if (protocol == AuthProtocol::None || message.digest.size() != DigestLength)
        return false;
    QByteArray blanked = datagram.toByteArray();
    blanked.replace(message.digestOffset, DigestLength, QByteArray(DigestLength, '\0'));
    const QByteArray digest = Digest(protocol, key, blanked);
    // An empty digest, from a failed HMAC, never matches. CRYPTO_memcmp() takes the same time
    // wherever the first difference lies.
    return digest.size() == DigestLength && CRYPTO_memcmp(digest.data(), message.digest.data(), DigestLength) == 0;
}

bool Encrypt(PrivProtocol protocol, const QByteArray& key, quint64 counter, V3Message& message)
{
    message.encrypted = true;
    // Set before Crypt(), which builds the initialisation vector from it.
    message.salt = BigEndian(counter);
    // DES in CBC mode takes whole blocks only: 20 bytes get 4 more, 24 get none. AES runs as a
    // stream here and needs no filling.
    if (IsDesFamily(protocol))
        message.scopedPdu.append((DesBlock - message.scopedPdu.size() % DesBlock) % DesBlock, '\0');
    const std::optional<QByteArray> encrypted = Crypt(protocol, key, message, Direction::Encrypt);
    // On failure the plain text is wiped from the message, so that it cannot go out marked as
    // encrypted.
    message.scopedPdu = encrypted.value_or(QByteArray());
    return encrypted.has_value();
}

std::optional<QByteArray> Decrypt(PrivProtocol protocol, const QByteArray& key, const V3Message& message)
{
    return Crypt(protocol, key, message, Direction::Decrypt);
}

} // namespace Usm
