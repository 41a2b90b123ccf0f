#include <platform/app/Settings.h>
#include <platform/registry/RegistryKey.h>

int IntSetting::Get() const
{
    const int value = RegistryKey::Tarvenor(section).GetInt(name, fallback);
    return value < minimum || value > maximum ? fallback : value;
}

bool IntSetting::Set(int value) const
{
    return RegistryKey::Tarvenor(section).SetInt(name, value);
}

bool FlagSetting::Get() const
{
    return RegistryKey::Tarvenor(section).GetInt(name, fallback) != 0;
}

bool FlagSetting::Set(bool value) const
{
    return RegistryKey::Tarvenor(section).SetInt(name, value);
}

QString TextSetting::Get() const
{
    return RegistryKey::Tarvenor(section).GetString(name, fallback);
}

bool TextSetting::Set(const QString& value) const
{
    return RegistryKey::Tarvenor(section).SetString(name, value);
}

bool Settings::IsBelowLimit(qint64 count, const IntSetting& limit)
{
    const int most = limit.Get();
    return most == NoLimit || count < most;
}
