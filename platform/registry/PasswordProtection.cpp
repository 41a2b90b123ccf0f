#include <platform/registry/PasswordProtection.h>

#include <platform/system/DataFolder.h>
#include <platform/system/Files.h>
#include <platform/system/Notices.h>

#include <QCoreApplication>
#include <QFile>

#include <openssl/evp.h>
#include <openssl/rand.h>
#include <sys/stat.h>

#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <stdexcept>
#include <utility>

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

QString KeyPath()
{
    return DataFolder::Path() + "/password.key";
}

/// Later, on the interface thread: a loader or a worker must not wait for the user.
void TellUser(const QString& text)
{
    if (QCoreApplication* application = QCoreApplication::instance())
        QMetaObject::invokeMethod(
            application, [text] { Prompts::Warning(nullptr, text); }, Qt::QueuedConnection);
}

/// The first name of the form "password.key.damaged", "password.key.damaged-2", ... that is free.
QString AsidePath()
{
    QString path = KeyPath() + ".damaged";
    for (int number = 2; Files::Exists(path); ++number)
        path = KeyPath() + ".damaged-" + QString::number(number);
    return path;
}

/// The key and what is known about the values that it cannot open. A key file that exists is never replaced:
/// one of the wrong size is renamed aside before a new key is made, and only when a new secret must be protected.
class UserKey {
public:
    static UserKey& Get()
    {
        static UserKey key;
        return key;
    }

    std::optional<QByteArray> ForReading()
    {
        const std::scoped_lock lock(m_mutex);
        return Read().key;
    }

    std::optional<QByteArray> ForWriting()
    {
        const std::scoped_lock lock(m_mutex);
        const KeyFile file = Read();
        if (file.key || (file.exists && !file.damaged)) // Sound, or there but unreadable: left as it is.
            return file.key;
        if (file.damaged && !SetAside())
            return std::nullopt;
        if (!Files::WriteWhole(KeyPath(), RandomBytes(KeyBytes), Files::Existing::Keep))
            return std::nullopt;
        return Read().key;
    }

    /// Remembers a stored value that could not be opened, so that writing it again keeps it as it is.
    void KeepUnopened(const QString& stored)
    {
        const std::scoped_lock lock(m_mutex);
        m_unopened.insert(stored);
        if (std::exchange(m_toldUnopened, true))
            return;
        TellUser(QString("Stored passwords or community strings could not be read, because the key file\n%1\nis "
                         "missing or damaged, or is not the one they were protected with.\nThey are kept as they "
                         "are stored until you type new ones.")
                     .arg(KeyPath()));
    }

    bool IsUnopened(const QString& text)
    {
        const std::scoped_lock lock(m_mutex);
        return m_unopened.contains(text);
    }

private:
    struct KeyFile {
        bool exists = false;
        bool damaged = false; ///< Read, but of the wrong size.
        std::optional<QByteArray> key = std::nullopt;
    };

    /// What identifies the file's content without reading it: a key is read again only when this changes.
    struct Identity {
        QString path;
        dev_t device = 0;
        ino_t inode = 0;
        off_t size = 0;
        timespec modified{};

        bool operator==(const Identity& other) const
        {
            return path == other.path && device == other.device && inode == other.inode && size == other.size &&
                   modified.tv_sec == other.modified.tv_sec && modified.tv_nsec == other.modified.tv_nsec;
        }
    };

    static std::optional<Identity> IdentityOf(const QString& path)
    {
        struct stat status {};
        if (stat(QFile::encodeName(path).constData(), &status) != 0)
            return std::nullopt;
        return Identity{path, status.st_dev, status.st_ino, status.st_size, status.st_mtim};
    }

    KeyFile Read()
    {
        const QString path = KeyPath();
        const std::optional<Identity> identity = IdentityOf(path);
        if (!identity)
            return {};
        if (m_read && m_read->first == *identity)
            return m_read->second;
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return {.exists = true};
        const QByteArray key = file.read(KeyBytes + 1);
        KeyFile& read = m_read.emplace(*identity, KeyFile{.exists = true, .damaged = key.size() != KeyBytes}).second;
        if (!read.damaged)
            read.key = key;
        return read;
    }

    static bool SetAside()
    {
        const QString aside = AsidePath();
        if (!Files::Rename(KeyPath(), aside))
            return false;
        TellUser(QString("The key file\n%1\nwas damaged. It was kept as\n%2\nand a new key protects the passwords "
                         "typed from now on.")
                     .arg(KeyPath(), aside));
        return true;
    }

    std::mutex m_mutex;
    std::optional<std::pair<Identity, KeyFile>> m_read; ///< The file last read, as it was then.
    std::set<QString> m_unopened;
    bool m_toldUnopened = false;
};

/// Encrypting fills `tag`; decrypting checks it.
std::optional<QByteArray> Transform(Direction direction, const QByteArray& nonce, QByteArray text, QByteArray& tag)
{
    const bool encrypt = direction == Direction::Encrypt;
    const std::optional<QByteArray> key = encrypt ? UserKey::Get().ForWriting() : UserKey::Get().ForReading();
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> owner(EVP_CIPHER_CTX_new(),
                                                                                EVP_CIPHER_CTX_free);
    EVP_CIPHER_CTX* context = owner.get();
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
    if (UserKey::Get().IsUnopened(clear))
        return clear;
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
    std::optional<QByteArray> clear;
    if (bytes.size() > NonceBytes + TagBytes) {
        QByteArray tag = bytes.last(TagBytes);
        const QByteArray cipher = bytes.sliced(NonceBytes).chopped(TagBytes);
        clear = Transform(Direction::Decrypt, bytes.first(NonceBytes), cipher, tag);
    }
    if (clear)
        return QString::fromUtf8(*clear);
    UserKey::Get().KeepUnopened(stored);
    return stored;
}
