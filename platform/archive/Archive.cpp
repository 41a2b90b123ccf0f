#include <platform/archive/Archive.h>

#include <platform/storage/ZuStreamFile.h>

#include <QBuffer>
#include <QScopedValueRollback>

#include <optional>

using Cause = CArchiveException::Cause;

namespace {

constexpr quint16 NullTag = 0;
constexpr quint16 NewClassTag = 0xFFFF;
constexpr quint16 KnownClassBit = 0x8000;
constexpr quint16 LongTagFollows = 0x7FFF;
constexpr quint32 LongKnownClassBit = 0x80000000;
constexpr int MaxObjectDepth = 256;

// A length or count that does not fit its field is all ones there, and follows in the next wider one.
constexpr quint8 WiderThanByte = 0xFF;
constexpr quint16 WiderThanWord = 0xFFFF;
constexpr quint16 UnicodeMark = 0xFFFE;

// Windows-1252 is Latin-1 except for these, from 0x80 on.
constexpr char16_t FirstOwnCharacter = 0x80;
constexpr QStringView OwnCharacters = u"€\x81‚ƒ„…†‡ˆ‰Š‹Œ\x8DŽ\x8F\x90‘’“”•–—˜™š›œ\x9DžŸ";

bool IsOwnCode(char16_t code)
{
    return code >= FirstOwnCharacter && code < FirstOwnCharacter + OwnCharacters.size();
}

QString FromWindows1252(const QByteArray& bytes)
{
    QString text = QString::fromLatin1(bytes.constData(), bytes.size());
    for (QChar& character : text) {
        if (IsOwnCode(character.unicode()))
            character = OwnCharacters[character.unicode() - FirstOwnCharacter];
    }
    return text;
}

std::optional<QByteArray> ToWindows1252(const QString& text)
{
    QByteArray bytes;
    for (const QChar character : text) {
        if (character.row() == 0 && !IsOwnCode(character.unicode()))
            bytes += character.toLatin1();
        else if (const qsizetype index = OwnCharacters.indexOf(character); index >= 0)
            bytes += static_cast<char>(FirstOwnCharacter + index);
        else
            return std::nullopt;
    }
    return bytes;
}

void WriteLength(CArchive& archive, qsizetype length)
{
    if (length < WiderThanByte)
        archive << static_cast<quint8>(length);
    else if (length < UnicodeMark)
        archive << WiderThanByte << static_cast<quint16>(length);
    else
        archive << WiderThanByte << WiderThanWord << static_cast<quint32>(length);
}

/// Nothing for the mark that precedes the length of a Unicode text.
std::optional<qint64> ReadLength(CArchive& archive)
{
    if (const auto byte = archive.Read<quint8>(); byte != WiderThanByte)
        return byte;
    const auto word = archive.Read<quint16>();
    if (word == UnicodeMark)
        return std::nullopt;
    return word == WiderThanWord ? archive.Read<quint32>() : word;
}

const char* Describe(Cause cause)
{
    switch (cause) {
    case Cause::EndOfFile:
        return "The data ends too early.";
    case Cause::WriteFailed:
        return "The data could not be written.";
    case Cause::BadClass:
        return "The data holds an unexpected object.";
    case Cause::BadSchema:
        return "The data is of an unknown version.";
    case Cause::BadIndex:
    case Cause::BadData:
        break;
    }
    return "The data is damaged.";
}

std::unique_ptr<QIODevice> OpenBuffer(QByteArray& bytes, CArchive::Mode mode)
{
    auto buffer = std::make_unique<QBuffer>(&bytes);
    buffer->open(mode == CArchive::Load ? QIODevice::ReadOnly : QIODevice::Append);
    return buffer;
}

} // namespace

CArchiveException::CArchiveException(Cause cause) : std::runtime_error(Describe(cause)), m_cause(cause) {}

CArchive::CArchive(QIODevice& device, Mode mode) : m_device(device), m_mode(mode) {}

CArchive::CArchive(std::unique_ptr<QIODevice> device, Mode mode)
    : m_ownedDevice(std::move(device)), m_device(*m_ownedDevice), m_mode(mode)
{}

CArchive::CArchive(zuStream& stream, Mode mode) : CArchive(std::make_unique<CZuStreamFile>(stream), mode) {}

CArchive::CArchive(QByteArray& bytes, Mode mode) : CArchive(OpenBuffer(bytes, mode), mode) {}

void CArchive::Read(void* buffer, qint64 count)
{
    if (count > 0 && m_device.read(static_cast<char*>(buffer), count) != count)
        throw CArchiveException(Cause::EndOfFile);
}

void CArchive::Write(const void* buffer, qint64 count)
{
    if (count > 0 && m_device.write(static_cast<const char*>(buffer), count) != count)
        throw CArchiveException(Cause::WriteFailed);
}

QByteArray CArchive::ReadBytes(qint64 count)
{
    if (count < 0 || count > Remaining())
        throw CArchiveException(Cause::EndOfFile);
    QByteArray bytes(count, Qt::Uninitialized);
    Read(bytes.data(), count);
    return bytes;
}

CArchive& CArchive::operator<<(const QString& text)
{
    const std::optional<QByteArray> narrow = ToWindows1252(text);
    if (!narrow)
        *this << WiderThanByte << UnicodeMark;
    WriteLength(*this, text.size());
    if (narrow)
        Write(narrow->constData(), narrow->size());
    else
        Write(text.constData(), text.size() * qint64{sizeof(QChar)});
    return *this;
}

CArchive& CArchive::operator>>(QString& text)
{
    if (const std::optional<qint64> length = ReadLength(*this)) {
        text = FromWindows1252(ReadBytes(*length));
        return *this;
    }
    const std::optional<qint64> length = ReadLength(*this);
    if (!length)
        throw CArchiveException(Cause::BadData);
    const QByteArray utf16 = ReadBytes(*length * qint64{sizeof(QChar)});
    text = QString(reinterpret_cast<const QChar*>(utf16.constData()), *length);
    return *this;
}

quint32 CArchive::ReadCount()
{
    const auto word = Read<quint16>();
    const quint32 count = word == WiderThanWord ? Read<quint32>() : word;
    if (count > Remaining())
        throw CArchiveException(Cause::EndOfFile);
    return count;
}

void CArchive::WriteCount(quint32 count)
{
    if (count < WiderThanWord)
        *this << static_cast<quint16>(count);
    else
        *this << WiderThanWord << count;
}

void CArchive::WriteObject(const CSerializable* object)
{
    if (!object) {
        *this << NullTag;
        return;
    }
    WriteClass(object->GetArchiveClass());
    // Serialize() serves both directions, and leaves the object alone when it stores.
    SerializeObject(const_cast<CSerializable&>(*object), object->GetArchiveClass().schema);
}

void CArchive::WriteClass(const ArchiveClass& type)
{
    const auto index = static_cast<quint32>(std::ranges::find(m_slots, &type, &Slot::type) - m_slots.begin());
    if (index == m_slots.size()) {
        *this << NewClassTag << type.schema << static_cast<quint16>(type.name.size());
        Write(type.name.constData(), type.name.size());
        m_slots.push_back({&type, type.schema});
    } else if (index < LongTagFollows) {
        *this << static_cast<quint16>(KnownClassBit | index);
    } else {
        *this << LongTagFollows << (LongKnownClassBit | index);
    }
}

std::unique_ptr<CSerializable> CArchive::ReadAnyObject()
{
    const auto tag = Read<quint16>();
    if (tag == NullTag)
        return nullptr;
    const Slot slot = ReadClass(tag);
    std::unique_ptr<CSerializable> object = slot.type->create();
    SerializeObject(*object, slot.schema);
    return object;
}

CArchive::Slot CArchive::ReadClass(quint16 tag)
{
    if (tag == NewClassTag) {
        const auto schema = Read<quint16>();
        const ArchiveClass* type = ArchiveClass::Find(ReadBytes(Read<quint16>()));
        if (!type)
            throw CArchiveException(Cause::BadClass);
        // A later schema has a layout that is not known here.
        if (schema > type->schema || (schema != type->schema && type->rule == ArchiveClass::FixedSchema))
            throw CArchiveException(Cause::BadSchema);
        return m_slots.emplace_back(Slot{type, schema});
    }
    // A tag without the class bit refers to an earlier object. Toggling the bit puts it out of range.
    const quint32 index = tag == LongTagFollows ? Read<quint32>() ^ LongKnownClassBit
                          : tag & KnownClassBit ? tag ^ KnownClassBit
                                                : LongKnownClassBit;
    if (index >= m_slots.size() || !m_slots[index].type)
        throw CArchiveException(Cause::BadIndex);
    return m_slots[index];
}

void CArchive::SerializeObject(CSerializable& object, quint16 schema)
{
    if (m_depth == MaxObjectDepth)
        throw CArchiveException(Cause::BadData);
    m_slots.emplace_back();
    const QScopedValueRollback outerSchema(m_schema, int{schema});
    const QScopedValueRollback outerDepth(m_depth, m_depth + 1);
    object.Serialize(*this);
}
