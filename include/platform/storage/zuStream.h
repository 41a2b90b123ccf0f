#pragma once

#include <QByteArray>
#include <QString>

#include <algorithm>
#include <concepts>
#include <cstring>
#include <memory>
#include <optional>
#include <vector>

class StorageDatabase;
class zuStream;
struct StorageElement;

using zuStreamPtr = std::unique_ptr<zuStream>;

enum class ElementKind { Stream = 0, Folder = 1 };

/// A number that is stored little-endian in its own width. A flag or an enumeration has no width of
/// its own: its writer names one.
template <typename T>
concept StoredNumber = (std::integral<T> && !std::same_as<T, bool>) || std::floating_point<T>;

/// An element of a zuStorage: a stream of bytes, or a folder of further elements and named entries.
///
/// An element keeps its file open and may outlive the zuStorage; it is writable when the storage is.
/// A storage and its elements belong to one thread at a time.
///
/// Failure is sticky: a typed read past the end yields zero or an empty text and clears Good(), so a
/// record is read whole and checked once. A failed write also makes zuStorage::Commit() fail.
class zuStream {
public:
    /// Elements nested deeper than this are neither created nor opened, which bounds every recursion.
    static constexpr int MaxDepth = 256;

    zuStream(const zuStream&) = delete;
    zuStream& operator=(const zuStream&) = delete;
    virtual ~zuStream();

    const QString& Name() const { return m_name; }
    bool IsFolder() const { return m_kind == ElementKind::Folder; }
    bool Good() const { return m_good; }

    /// For a reader that meets content which it cannot accept.
    void SetFailed() { m_good = false; }

    /// The child, stream or folder, with exactly that name; null when there is none.
    zuStreamPtr OpenStream(const QString& name) const;

    /// Adds a last child, first removing one of that name. Null on failure.
    zuStreamPtr CreateStream(const QString& name, ElementKind kind = ElementKind::Stream);
    zuStreamPtr CreateFolder(const QString& name) { return CreateStream(name, ElementKind::Folder); }

    /// CreateStream() and a write of all of `content`, in one step for the file.
    bool CreateStream(const QString& name, const QByteArray& content);

    /// The same for a writer that fills a new storage and knows that this folder holds no child of that name yet.
    /// A new file may store the child later, while the writer goes on, from a copy of the name and content; should
    /// the name be taken after all, the storage's Commit() fails.
    bool AddNewStream(const QString& name, QByteArrayView content);
    zuStreamPtr AddNewFolder(const QString& name);
    /// AddNewFolder() and AddNewStream() in it, for a writer that adds nothing else to that folder.
    bool AddNewFolderWith(const QString& name, const QString& streamName, QByteArrayView content);

    /// The children in the order of their creation.
    std::vector<zuStreamPtr> Children() const;
    bool HasChildren() const;

    /// Deletes this element and all below it.
    bool Remove();

    /// Copies the entries and elements of `source` into this folder; folders of one name are merged.
    bool CopyFolder(const zuStream& source);

    qint64 GetEntry(const QString& name, qint64 fallback) const;
    QString GetEntry(const QString& name, const QString& fallback) const;
    void SetEntry(const QString& name, qint64 value);
    void SetEntry(const QString& name, const QString& value);

    qint64 Size() const { return Content().size(); }
    qint64 Position() const { return m_position; }
    qint64 Remaining() const { return Size() - m_position; }
    bool AtEnd() const { return Remaining() == 0; }
    void Seek(qint64 position);
    void SeekToEnd() { Seek(Size()); }

    /// The number of bytes read; fewer than `count` means the end of the stream, and is no failure.
    qint64 Read(void* buffer, qint64 count);

    qint64 Write(const void* buffer, qint64 count)
    {
        char* bytes = Extend(count);
        if (!bytes)
            return 0;
        std::memcpy(bytes, buffer, count);
        return count;
    }

    /// Exactly `count` bytes, or a failure and none.
    QByteArray ReadBytes(qint64 count);
    void WriteBytes(QByteArrayView bytes) { Write(bytes.data(), bytes.size()); }

    template <typename T>
    T Read()
    {
        T value{};
        *this >> value;
        return value;
    }

    template <StoredNumber T>
    zuStream& operator<<(T value)
    {
        Write(&value, sizeof value);
        return *this;
    }

    template <StoredNumber T>
    zuStream& operator>>(T& value)
    {
        if (Read(&value, sizeof value) != sizeof value) {
            value = {};
            SetFailed();
        }
        return *this;
    }

    /// A text is its length in bytes (32 bits) and its UTF-8.
    zuStream& operator<<(const QString& text);
    zuStream& operator>>(QString& text);

protected:
    /// A stream that lives in memory only.
    explicit zuStream(QByteArray content);

    const QByteArray& Content() const;
    void Truncate();

private:
    friend class StorageDatabase;
    friend class zuStorage;

    zuStream(std::shared_ptr<StorageDatabase> database, StorageElement element, int depth);
    zuStreamPtr Child(StorageElement element) const;
    std::optional<qint64> AddNew(const QString& name, ElementKind kind, QByteArrayView content);
    bool CopyChild(const zuStream& source);
    /// Room for `count` bytes at the position, which moves past them; null when the stream cannot be changed.
    char* Extend(qint64 count)
    {
        // Records are written a few bytes at a time: into room made ahead of them, with nothing but a copy.
        if (count <= 0 || count > m_roomEnd - m_position)
            return ExtendBeyondRoom(count);
        m_position += count;
        m_roomSize = std::max(m_roomSize, m_position);
        return m_room + m_position - count;
    }
    char* ExtendBeyondRoom(qint64 count);
    /// Grows the content to at least `end` bytes, and past them to what its memory holds, for the writes to come.
    void MakeRoom(qint64 end);
    /// Gives the content its own size again, before anything but a write looks at it.
    void CloseRoom() const;
    void ReplaceContent(QByteArray content);
    bool BeginChange();
    void Flush();

    std::shared_ptr<StorageDatabase> m_database;
    qint64 m_id = 0;
    int m_depth = 0;
    QString m_name;
    ElementKind m_kind = ElementKind::Stream;
    mutable QByteArray m_content; ///< A stream's bytes or a folder's entries; a long one is fetched on first use.
    /// While writes have room, m_content runs on past the stream's end, m_roomSize, to m_roomEnd. Only an unshared
    /// m_content that may be changed has room; whatever else looks at it closes the room first.
    mutable char* m_room = nullptr;
    mutable qint64 m_roomEnd = 0;
    mutable qint64 m_roomSize = 0;
    mutable bool m_loaded = true;
    mutable bool m_good = true;
    bool m_changed = false;
    qint64 m_position = 0;
};

/// A stream over a block of memory.
class zuStream2 : public zuStream {
public:
    explicit zuStream2(QByteArray content = {}) : zuStream(std::move(content)) {}

    /// All that the stream holds.
    QByteArray Detach() const { return Content(); }

    /// Empties the stream for the next record, keeping its memory unless what it held is still shared.
    void Clear() { Truncate(); }
};
