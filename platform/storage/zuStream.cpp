/*
 * Keeps the content of one element in memory and lets callers read and write it at a position,
 * while its row in the database is read late and written late. Content() loads the bytes on first
 * need, BeginChange() registers the stream with the database before the first change, and Flush()
 * stores the whole content, at the latest on destruction. Writing goes through a "room": the
 * content is stretched to its capacity, so that small writes need no resize, and CloseRoom() cuts
 * it back to the bytes in use. A folder's content is a list of named entries, rewritten as a whole
 * for each change.
 */
#include <platform/storage/zuStream.h>

#include "storage/AsciiText.h"
#include "storage/StorageDatabase.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <map>

static_assert(std::endian::native == std::endian::little, "numbers are stored as they lie in memory");

namespace {

// A folder's content is its entries: for each the name, the index of the value's type, and the value.
using EntryValue = std::variant<qint64, QString>;
using Entries = std::map<QString, EntryValue>;

// Stops at the first entry that is cut short and keeps those before it. When a name occurs twice,
// the later value wins.
Entries DecodeEntries(const QByteArray& content)
{
    Entries entries;
    for (zuStream2 in(content); !in.AtEnd();) {
        const auto name = in.Read<QString>();
        // The type byte is the index in EntryValue: 0 is a number, and whatever else is read as
        // text.
        EntryValue value = in.Read<quint8>() == 0 ? EntryValue(in.Read<qint64>()) : EntryValue(in.Read<QString>());
        if (!in.Good())
            break;
        entries[name] = std::move(value);
    }
    return entries;
}

QByteArray WithEntries(const QByteArray& content, Entries entries)
{
    // merge() leaves names that are already in `entries` alone, so the new values win over the
    // stored ones.
    entries.merge(DecodeEntries(content));
    zuStream2 out;
    for (const auto& [name, value] : entries) {
        // The index is stored, so the order of the types in EntryValue is part of the format.
        out << name << static_cast<quint8>(value.index());
        std::visit([&out](const auto& held) { out << held; }, value);
    }
    return out.Detach();
}

template <typename T>
T FindEntry(const QByteArray& content, const QString& name, const T& fallback)
{
    const Entries entries = DecodeEntries(content);
    const auto entry = entries.find(name);
    // An entry of the other type counts as absent: asking for a number where text is stored gives
    // the fallback.
    const T* value = entry == entries.end() ? nullptr : std::get_if<T>(&entry->second);
    return value ? *value : fallback;
}

} // namespace

zuStream::zuStream(QByteArray content) : m_content(std::move(content)) {}

zuStream::zuStream(std::shared_ptr<StorageDatabase> database, StorageElement element, int depth)
    : m_database(std::move(database)), m_id(element.id), m_depth(depth), m_name(std::move(element.name)),
      m_kind(element.kind), m_content(element.content.value_or(QByteArray())), m_loaded(element.content.has_value())
{}

zuStream::~zuStream()
{
    Flush();
}

zuStreamPtr zuStream::Child(StorageElement element) const
{
    return zuStreamPtr(new zuStream(m_database, std::move(element), m_depth + 1));
}

zuStreamPtr zuStream::OpenStream(const QString& name) const
{
    if (!IsFolder() || m_depth == MaxDepth)
        return nullptr;
    std::optional<StorageElement> element = m_database->Find(m_id, name);
    return element ? Child(std::move(*element)) : nullptr;
}

zuStreamPtr zuStream::CreateStream(const QString& name, ElementKind kind)
{
    // A stream made from bytes alone has no database that could hold children.
    if (!m_database)
        return nullptr;
    if (!IsFolder() || m_depth == MaxDepth)
        m_database->SetFailed();
    const std::optional<qint64> id = m_database->Insert(m_id, kind, name);
    // The empty QByteArray marks the content as loaded, which spares a query for an element that
    // was just created.
    return id ? Child({*id, kind, name, QByteArray()}) : nullptr;
}

bool zuStream::CreateStream(const QString& name, const QByteArray& content)
{
    if (!m_database)
        return false;
    if (!IsFolder() || m_depth == MaxDepth)
        m_database->SetFailed();
    return m_database->Insert(m_id, ElementKind::Stream, name, content).has_value();
}

bool zuStream::AddNewStream(const QString& name, QByteArrayView content)
{
    return AddNew(name, ElementKind::Stream, content).has_value();
}

zuStreamPtr zuStream::AddNewFolder(const QString& name)
{
    const std::optional<qint64> id = AddNew(name, ElementKind::Folder, {});
    return id ? Child({*id, ElementKind::Folder, name, QByteArray()}) : nullptr;
}

// Uses the new folder's id directly for the stream inside it, without building an element for the
// folder.
bool zuStream::AddNewFolderWith(const QString& name, const QString& streamName, QByteArrayView content)
{
    const std::optional<qint64> folder = AddNew(name, ElementKind::Folder, {});
    if (!folder)
        return false;
    // As the folder's own element would.
    if (m_depth + 1 == MaxDepth)
        m_database->SetFailed();
    return m_database->InsertNew(*folder, ElementKind::Stream, streamName, content).has_value();
}

std::optional<qint64> zuStream::AddNew(const QString& name, ElementKind kind, QByteArrayView content)
{
    if (!m_database)
        return std::nullopt;
    if (!IsFolder() || m_depth == MaxDepth)
        m_database->SetFailed();
    return m_database->InsertNew(m_id, kind, name, content);
}

std::vector<zuStreamPtr> zuStream::Children() const
{
    std::vector<zuStreamPtr> children;
    if (IsFolder() && m_depth < MaxDepth) {
        for (StorageElement& element : m_database->Children(m_id))
            children.push_back(Child(std::move(element)));
    }
    return children;
}

bool zuStream::HasChildren() const
{
    return IsFolder() && m_depth < MaxDepth && m_database->HasChildren(m_id);
}

bool zuStream::Remove()
{
    // The top, at depth 0, cannot be removed.
    return m_depth > 0 && m_database->Remove(m_id);
}

// Merges into what is already here: entries of the source replace those of the same name and the
// others stay. Copying ends at the first child that fails, and what was copied before it is not
// taken back.
bool zuStream::CopyFolder(const zuStream& source)
{
    if (!IsFolder() || !source.IsFolder())
        return false;
    if (!source.Content().isEmpty())
        ReplaceContent(WithEntries(Content(), DecodeEntries(source.Content())));
    const bool copied = std::ranges::all_of(source.Children(), [this](const auto& child) { return CopyChild(*child); });
    return copied && Good() && !source.m_database->IsDamaged();
}

bool zuStream::CopyChild(const zuStream& source)
{
    if (source.IsFolder()) {
        // A folder of the same name is filled further; a new one is made when there is none or the
        // name belongs to a stream.
        zuStreamPtr folder = OpenStream(source.Name());
        if (!folder || !folder->IsFolder())
            folder = CreateFolder(source.Name());
        return folder && folder->CopyFolder(source);
    }
    const QByteArray& content = source.Content();
    const zuStreamPtr stream = CreateStream(source.Name());
    if (stream)
        stream->ReplaceContent(content);
    // A source that could not be loaded yields empty bytes and is no longer Good(), so the copy
    // counts as failed although the stream exists.
    return stream && source.Good();
}

qint64 zuStream::GetEntry(const QString& name, qint64 fallback) const
{
    return FindEntry(Content(), name, fallback);
}

QString zuStream::GetEntry(const QString& name, const QString& fallback) const
{
    return FindEntry(Content(), name, fallback);
}

void zuStream::SetEntry(const QString& name, qint64 value)
{
    ReplaceContent(WithEntries(Content(), {{name, value}}));
}

void zuStream::SetEntry(const QString& name, const QString& value)
{
    ReplaceContent(WithEntries(Content(), {{name, value}}));
}

// The reference is to the member itself, so later writes to this stream change what it shows; copy
// it to keep the bytes.
const QByteArray& zuStream::Content() const
{
    CloseRoom();
    if (!m_loaded) {
        const std::optional<QByteArray> content = m_database->Content(m_id);
        m_content = content.value_or(QByteArray());
        m_good = m_good && content;
        // Set after a failure too: the content then stays empty and is not asked for again, and
        // Good() tells of it.
        m_loaded = true;
    }
    return m_content;
}

void zuStream::Truncate()
{
    CloseRoom();
    // What was handed out keeps its bytes. The next record most likely needs as much room as the last.
    if (m_content.isDetached()) {
        m_content.resize(0);
    } else {
        const qsizetype capacity = m_content.capacity();
        m_content = QByteArray();
        m_content.reserve(capacity);
    }
    m_position = 0;
    // Clears an earlier failure too, so that Good() speaks only of what follows.
    m_good = true;
}

void zuStream::ReplaceContent(QByteArray content)
{
    if (BeginChange())
        m_content = std::move(content);
}

// Must succeed before the content is touched; on false the callers leave it as it was. Without a
// database, or once the change is registered, there is nothing to do.
bool zuStream::BeginChange()
{
    if (!m_database || m_changed)
        return true;
    // Loaded before the change, because Flush() stores the content as a whole and would otherwise
    // lose the bytes that the change leaves alone.
    Content();
    if (m_database->IsDamaged())
        m_database->SetFailed();
    if (!m_database->BeginWriting()) {
        m_good = false;
        return false;
    }
    m_changed = true;
    // The database gets a plain pointer to this stream. Flush() withdraws it, and the destructor
    // calls Flush(), so the pointer does not outlive the stream.
    m_database->RememberChanged(this);
    return true;
}

void zuStream::Flush()
{
    // Clearing the flag first makes a second call do nothing, and lets the next change register
    // anew.
    if (!std::exchange(m_changed, false))
        return;
    m_database->ForgetChanged(this);
    // Content() closes the room, so that only the bytes in use are stored and not the spare ones
    // behind them.
    if (!m_database->SetContent(m_id, Content()))
        m_good = false;
}

void zuStream::Seek(qint64 position)
{
    m_position = std::clamp<qint64>(position, 0, Size());
}

// Gives what there is and does not fail at the end: with 10 bytes, position 8 and a count of 5, it
// copies 2 and returns 2. ReadBytes() is the strict one.
qint64 zuStream::Read(void* buffer, qint64 count)
{
    count = std::clamp<qint64>(count, 0, Remaining());
    if (count > 0)
        std::memcpy(buffer, m_content.constData() + m_position, count);
    m_position += count;
    return count;
}

// Returns where the caller is to put `count` bytes and moves the position past them: from position
// 8, a count of 4 gives the address of byte 8 and leaves the position at 12. The address holds
// only until the content is next resized.
char* zuStream::ExtendBeyondRoom(qint64 count)
{
    // Room is made only once the stream may be changed, and closes when it is flushed.
    if (count <= 0 || !BeginChange())
        return nullptr;
    MakeRoom(m_position + count);
    m_position += count;
    m_roomSize = std::max(m_roomSize, m_position);
    return m_room + m_position - count;
}

void zuStream::MakeRoom(qint64 end)
{
    // Content() closes an open room first, so this is the size in use and not the stretched one.
    // With 100 bytes in use, a capacity of 120 and an end of 110, the content becomes 120 long
    // while m_roomSize starts at 100.
    const qint64 size = Content().size();
    // Growing to the capacity costs nothing once it is there; beyond it the content grows by half again or more.
    m_content.resize(std::max({end, size, m_content.capacity()}));
    // data() detaches from copies that share the bytes, so that writes through m_room do not reach
    // them.
    m_room = m_content.data();
    m_roomEnd = m_content.size();
    m_roomSize = size;
}

void zuStream::CloseRoom() const
{
    // An end of 0 means that no room is open, and the content already has its true size.
    if (m_roomEnd == 0)
        return;
    m_content.resize(m_roomSize);
    m_room = nullptr;
    m_roomEnd = 0;
}

// All or nothing: asking for 12 bytes with 7 left returns none, marks the stream as failed and
// moves to the end, so that later reads find nothing either.
QByteArray zuStream::ReadBytes(qint64 count)
{
    if (count < 0 || count > Remaining()) {
        SetFailed();
        SeekToEnd();
        return {};
    }
    m_position += count;
    return m_content.sliced(m_position - count, count);
}

zuStream& zuStream::operator<<(const QString& text)
{
    // Names are ASCII, and go into the stream as they are read rather than through a UTF-8 copy of their own.
    const qint64 start = m_position;
    const auto size = static_cast<quint32>(text.size());
    // One byte for each UTF-16 unit, which is exact for ASCII: "abc" takes 4 bytes of length and 3
    // of text.
    char* bytes = Extend(sizeof size + text.size());
    if (!bytes)
        return *this;
    if (AsciiText::CopyIfAscii(text, bytes + sizeof size)) {
        std::memcpy(bytes, &size, sizeof size);
        return *this;
    }
    // Its UTF-8 takes at least a byte for each UTF-16 unit, so that it covers all that the first try wrote.
    m_position = start;
    const QByteArray utf8 = text.toUtf8();
    *this << static_cast<quint32>(utf8.size());
    WriteBytes(utf8);
    return *this;
}

zuStream& zuStream::operator>>(QString& text)
{
    // The length comes from the content and may be wrong; ReadBytes() checks it against what is
    // left before it copies anything.
    const QByteArray utf8 = ReadBytes(Read<quint32>());
    text = QString::fromUtf8(utf8.constData(), utf8.size());
    return *this;
}
