#pragma once

#include <platform/archive/FieldExchange.h>
#include <platform/storage/zuStream.h>

#include <type_traits>

/// The stream form that the model's classes share: a version byte, then the fields. Each class lists its fields
/// once, in a function that hands them to a visitor, and so cannot read anything but what it writes.
namespace Record {

inline constexpr quint8 Version = 1;

/// Flags and the model's enumerations take one byte.
template <typename T>
concept ByteSized = std::same_as<T, bool> ||(std::is_enum_v<T> && sizeof(T) == 1);

template <typename T>
void WriteField(zuStream& stream, const T& field)
{
    if constexpr (ByteSized<T>)
        stream << static_cast<quint8>(field);
    else if constexpr (requires { field.Save(stream); })
        field.Save(stream);
    else
        stream << field;
}

template <typename T>
void ReadField(zuStream& stream, T& field)
{
    if constexpr (ByteSized<T>)
        field = static_cast<T>(stream.Read<quint8>());
    else if constexpr (requires { field.Load(stream); })
        field.Load(stream);
    else
        stream >> field;
}

template <typename T, typename Fields>
void Save(zuStream& stream, const T& object, Fields fields)
{
    stream << Version;
    fields(object, [&](const auto&... field) { (WriteField(stream, field), ...); });
}

template <typename T, typename Fields>
bool Load(zuStream& stream, T& object, Fields fields)
{
    if (stream.Read<quint8>() != Version) {
        stream.SetFailed();
        return false;
    }
    T loaded;
    fields(loaded, [&](auto&... field) { (ReadField(stream, field), ...); });
    if (!stream.Good())
        return false;
    fields(object,
           [&](auto&... target) { fields(loaded, [&](auto&... source) { ((target = std::move(source)), ...); }); });
    return true;
}

/// The same for a record that has an archive form as well, and names its fields in ExchangeFields().
template <typename T>
void SaveExchanged(zuStream& stream, const T& object)
{
    stream << Version;
    WriteFields(stream, object, Version);
}

template <typename T>
bool LoadExchanged(zuStream& stream, T& object)
{
    if (stream.Read<quint8>() != Version) {
        stream.SetFailed();
        return false;
    }
    T loaded;
    ReadFields(stream, loaded, Version);
    if (!stream.Good())
        return false;
    object = std::move(loaded);
    return true;
}

} // namespace Record
