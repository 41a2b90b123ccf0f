#include <platform/registry/RegistryKey.h>

#include "registry/RegistryFile.h"

#include <platform/registry/Utility.h>
#include <platform/system/DataFolder.h>
#include <platform/system/Files.h>

#include <mutex>

namespace {

/// The settings file, locked for as long as this object lives.
class LockedFile {
public:
    RegistryFile* operator->()
    {
        if (!Shared().file)
            Shared().file = std::make_unique<RegistryFile>(Registry::FilePath());
        return Shared().file.get();
    }

    void Close() { Shared().file.reset(); }

private:
    struct State {
        std::mutex mutex;
        std::unique_ptr<RegistryFile> file;
    };

    static State& Shared()
    {
        static State state;
        return state;
    }

    std::scoped_lock<std::mutex> m_lock{Shared().mutex};
};

template <typename T>
std::optional<T> Get(const QString& key, const QString& name)
{
    const std::optional<Sqlite::Value> value = LockedFile()->Get(key, name);
    return value && std::holds_alternative<T>(*value) ? std::optional(std::get<T>(*value)) : std::nullopt;
}

} // namespace

RegistryKey::RegistryKey(QString path) : m_path(std::move(path)) {}

RegistryKey RegistryKey::Tarvenor(const QString& subKey)
{
    return RegistryKey(CUtility::GetTarvenorTree()).SubKey(subKey);
}

RegistryKey RegistryKey::SubKey(const QString& name) const
{
    return RegistryKey(m_path + '\\' + name);
}

int RegistryKey::GetInt(const QString& name, int fallback) const
{
    return static_cast<int>(Get<qint64>(m_path, name).value_or(fallback));
}

QString RegistryKey::GetString(const QString& name, const QString& fallback) const
{
    return Get<QString>(m_path, name).value_or(fallback);
}

std::optional<QByteArray> RegistryKey::GetBinary(const QString& name) const
{
    return Get<QByteArray>(m_path, name);
}

bool RegistryKey::SetInt(const QString& name, int value) const
{
    return LockedFile()->Set(m_path, name, qint64{value});
}

bool RegistryKey::SetString(const QString& name, const QString& value) const
{
    return LockedFile()->Set(m_path, name, value);
}

bool RegistryKey::SetBinary(const QString& name, const QByteArray& value) const
{
    return LockedFile()->Set(m_path, name, value);
}

bool RegistryKey::DeleteValue(const QString& name) const
{
    return LockedFile()->DeleteValue(m_path, name);
}

bool RegistryKey::Delete() const
{
    return LockedFile()->DeleteKey(m_path);
}

QStringList RegistryKey::ValueNames() const
{
    return LockedFile()->ValueNames(m_path);
}

QStringList RegistryKey::SubKeyNames() const
{
    return LockedFile()->SubKeyNames(m_path);
}

QString Registry::LoadError()
{
    return LockedFile()->LoadError();
}

QString Registry::FilePath()
{
    return DataFolder::Path() + "/settings.db";
}

QString Registry::WithWriteError(const QString& message)
{
    return Files::WithWriteError(message, FilePath());
}

void Registry::Close()
{
    LockedFile().Close();
}

Registry::Batch::Batch()
{
    LockedFile()->BeginBatch();
}

Registry::Batch::~Batch()
{
    if (m_open)
        LockedFile()->EndBatch();
}

bool Registry::Batch::Commit()
{
    m_open = false;
    return LockedFile()->EndBatch();
}
