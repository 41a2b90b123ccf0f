#pragma once

#include <platform/archive/Archive.h>
#include <platform/storage/zuStream.h>

#include <QString>

#include <concepts>
#include <cstddef>
#include <optional>
#include <type_traits>
#include <utility>

/// A record that has both stored forms, the stream form of a zuStream and the archive form of a CArchive, names its
/// fields once, in a static member template that reads and writes them in either form:
///
///     template <typename Exchange, typename Range> // Range is const when the record is written
///     void CRange::ExchangeFields(Exchange& io, Range& range)
///     {
///         io.template As<qint32>(range.m_kind);
///         io(range.m_comment, range.m_bitmapFile, range.m_lowText, range.m_highText);
///     }
///
/// Numbers keep their width and texts the form of their medium: UTF-8 in a stream, an archive string in an archive.
/// Where the two forms of a record differ, the function asks InArchive; where its versions differ, Version(). The
/// head of the stream form, its magic and version, is read by the record's Load() before it knows the version.
enum class Direction { Read, Write };

template <typename Medium, Direction direction>
class FieldExchange {
public:
    static constexpr bool InArchive = std::same_as<Medium, CArchive>;
    static constexpr bool Reading = direction == Direction::Read;

    /// `version` is that of the record read, or of the record written.
    FieldExchange(Medium& medium, int version) : m_medium(medium), m_version(version) {}

    Medium& Target() const { return m_medium; }
    int Version() const { return m_version; }

    /// False once a read of a stream has failed. An archive throws instead.
    bool Good() const
    {
        if constexpr (InArchive)
            return true;
        else
            return m_medium.Good();
    }

    /// Numbers and texts, each in its own type.
    template <typename... Fields>
    void operator()(Fields&... fields)
    {
        if constexpr (Reading)
            (m_medium >> ... >> fields);
        else
            (m_medium << ... << fields);
    }

    /// Flags, enumerations and numbers that are stored as a `Stored`.
    template <StoredNumber Stored, typename... Fields>
    void As(Fields&... fields)
    {
        if constexpr (Reading)
            ((fields = static_cast<Fields>(m_medium.template Read<Stored>())), ...);
        else
            (m_medium << ... << static_cast<Stored>(fields));
    }

    /// The same where the two forms store them in widths of their own.
    template <StoredNumber InStream, StoredNumber InArchiveForm, typename... Fields>
    void FormAs(Fields&... fields)
    {
        As<std::conditional_t<InArchive, InArchiveForm, InStream>>(fields...);
    }

    /// A structure that is stored byte for byte.
    template <typename Block>
    requires std::is_trivially_copyable_v<Block>
    void Bytes(Block& block)
    {
        if constexpr (!Reading)
            m_medium.Write(&block, sizeof block);
        else if constexpr (InArchive)
            m_medium.Read(&block, sizeof block);
        else if (m_medium.Read(&block, sizeof block) != sizeof block)
            m_medium.SetFailed();
    }

    /// The size of a collection, in the form's own way: 16 bits in a stream, the archive's count in an archive.
    /// Writes `size`, or returns the count read.
    quint32 Count(std::size_t size = 0)
    {
        if constexpr (Reading && InArchive)
            return m_medium.ReadCount();
        else if constexpr (Reading)
            return m_medium.template Read<quint16>();
        else if constexpr (InArchive)
            m_medium.WriteCount(static_cast<quint32>(size));
        else
            m_medium << static_cast<quint16>(size);
        return static_cast<quint32>(size);
    }

    /// A count and that many texts. Reading replaces the list.
    template <typename Texts>
    void TextList(Texts& texts)
    {
        const quint32 count = Count(texts.size());
        if constexpr (Reading) {
            texts.clear();
            for (quint32 left = count; left > 0 && Good(); --left)
                texts << m_medium.template Read<QString>();
        } else {
            for (const QString& text : texts)
                m_medium << text;
        }
    }

    /// A record of its own inside this one, in its own forms: its Save() and Load() in a stream, which write and
    /// read its head as well, and its Serialize() in an archive, which changes nothing that it stores. One that does
    /// not load fails the stream.
    template <typename Record>
    void Nested(Record& record)
    {
        if constexpr (Reading && InArchive)
            record.Serialize(m_medium);
        else if constexpr (InArchive)
            const_cast<std::remove_const_t<Record>&>(record).Serialize(m_medium);
        else if constexpr (Reading) {
            if (!record.Load(m_medium))
                m_medium.SetFailed();
        } else
            record.Save(m_medium);
    }

private:
    Medium& m_medium;
    int m_version;
};

template <typename Medium>
using FieldReader = FieldExchange<Medium, Direction::Read>;
template <typename Medium>
using FieldWriter = FieldExchange<Medium, Direction::Write>;

/// The fields of a record in the stream form, behind the head that the record's Save() writes.
template <typename Record>
void WriteFields(zuStream& stream, const Record& record, int version = 0)
{
    FieldWriter<zuStream> io(stream, version);
    Record::ExchangeFields(io, record);
}

/// The version in the head of a stream form, which the record's Load() reads behind the magic. Nothing, and the stream
/// failed, when the record is of a later version than `newest`: the layout of that one is not known here, and reading
/// it as today's would misread it, so it is refused as damage is.
inline std::optional<int> ReadKnownVersion(zuStream& stream, int newest)
{
    const auto version = stream.Read<quint16>();
    if (!stream.Good() || version > newest) {
        stream.SetFailed();
        return std::nullopt;
    }
    return version;
}

/// The fields of a record of that version in the stream form, behind the head that the record's Load() read.
template <typename Record>
void ReadFields(zuStream& stream, Record& record, int version = 0)
{
    FieldReader<zuStream> io(stream, version);
    Record::ExchangeFields(io, record);
}

/// Runs `exchange(io, record)` in the direction of the archive, for part of a record's archive form.
template <typename Record, typename Exchange>
void ExchangeInArchive(CArchive& archive, Record& record, int version, Exchange exchange)
{
    if (archive.IsStoring()) {
        FieldWriter<CArchive> io(archive, version);
        exchange(io, std::as_const(record));
    } else {
        FieldReader<CArchive> io(archive, version);
        exchange(io, record);
    }
}

/// The fields of a record in the archive form, in the direction of the archive. `version` is that of the archive's
/// object, for a record with versions.
template <typename Record>
void ExchangeInArchive(CArchive& archive, Record& record, int version = 0)
{
    ExchangeInArchive(archive, record, version, [](auto& io, auto& fields) { Record::ExchangeFields(io, fields); });
}
