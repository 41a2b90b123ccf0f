#include <platform/registry/PasswordProtection.h>

#include <platform/system/DataFolder.h>
#include <platform/system/Files.h>

#include <QFile>

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>

namespace {

// The stored form is the prefix, then nonce, cipher text and tag of AES-256-GCM in Base64.
constexpr QLatin1String Prefix("$tp1$");
constexpr int KeyBytes = 32;
constexpr int NonceBytes = 12;
constexpr int TagBytes = 16;

enum class Direction { Decrypt, Encrypt };

const unsigned char* Bytes(const QByteArray& bytes)
{
    return reinterpret_cast<const unsigned char*>(bytes.constData());
}

unsigned char* WritableBytes(QByteArray& bytes)
{
    return reinterpret_cast<unsigned char*>(bytes.data());
}

QByteArray RandomBytes(int count)
{
    QByteArray bytes(count, Qt::Uninitialized);
    if (RAND_bytes(WritableBytes(bytes), count) != 1)
        throw std::runtime_error("No random numbers are available.");
    return bytes;
}

/// A key file that exists is never replaced, whatever it holds: that would lose every stored password.
std::optional<QByteArray> UserKey()
{
    static std::mutex mutex;
    const std::scoped_lock lock(mutex);
    QFile file(DataFolder::Path() + "/password.key");
    if (!file.exists() && !Files::WriteWhole(file.fileName(), RandomBytes(KeyBytes)))
        return std::nullopt;
    const QByteArray key = file.open(QIODevice::ReadOnly) ? file.read(KeyBytes + 1) : QByteArray();
    return key.size() == KeyBytes ? std::optional(key) : std::nullopt;
}

/// Encrypting fills `tag`; decrypting checks it.
std::optional<QByteArray> Transform(Direction direction, const QByteArray& nonce, QByteArray text, QByteArray& tag)
{
    const std::optional<QByteArray> key = UserKey();
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> owner(EVP_CIPHER_CTX_new(),
                                                                                EVP_CIPHER_CTX_free);
    EVP_CIPHER_CTX* context = owner.get();
    const bool encrypt = direction == Direction::Encrypt;
    unsigned char* data = WritableBytes(text);
    int length = 0;
    const bool done = key && context &&
                      EVP_CipherInit_ex(context, EVP_aes_256_gcm(), nullptr, Bytes(*key), Bytes(nonce), encrypt) &&
                      EVP_CipherUpdate(context, data, &length, data, static_cast<int>(text.size())) &&
                      (encrypt || EVP_CIPHER_CTX_ctrl(context, EVP_CTRL_GCM_SET_TAG, TagBytes, tag.data())) &&
                      EVP_CipherFinal_ex(context, data + length, &length) &&
                      (!encrypt || EVP_CIPHER_CTX_ctrl(context, EVP_CTRL_GCM_GET_TAG, TagBytes, tag.data()));
    return done ? std::optional(text) : std::nullopt;
}

} // namespace

QString ProtectPassword(const QString& clear)
{
    if (clear.isEmpty())
        return {};
    const QByteArray nonce = RandomBytes(NonceBytes);
    QByteArray tag(TagBytes, '\0');
    const std::optional<QByteArray> cipher = Transform(Direction::Encrypt, nonce, clear.toUtf8(), tag);
    if (!cipher)
        throw std::runtime_error("The key that protects stored passwords could not be read or created.");
    return Prefix + QString::fromLatin1((nonce + *cipher + tag).toBase64());
}

QString UnprotectPassword(const QString& stored)
{
    if (!stored.startsWith(Prefix))
        return stored;
    const QByteArray bytes = QByteArray::fromBase64(stored.sliced(Prefix.size()).toLatin1());
    if (bytes.size() <= NonceBytes + TagBytes)
        return {};
    QByteArray tag = bytes.last(TagBytes);
    const QByteArray cipher = bytes.sliced(NonceBytes).chopped(TagBytes);
    return QString::fromUtf8(Transform(Direction::Decrypt, bytes.first(NonceBytes), cipher, tag).value_or(""));
}
