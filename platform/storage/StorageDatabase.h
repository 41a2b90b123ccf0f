#pragma once

#include "storage/InsertWorker.h"
#include "storage/Sqlite.h"

#include <platform/storage/zuStorage.h>
#include <platform/system/Files.h>

#include <QTemporaryFile>

#include <optional>

struct StorageElement {
    qint64 id = 0;
    ElementKind kind = ElementKind::Stream;
    QString name;
    std::optional<QByteArray> content; ///< Nothing when it is too long to be fetched on the off chance.
};

/// The file behind a zuStorage: one table row per element. A child's id is always above its parent's,
/// and no look-up accepts anything else, so that not even a forged file holds a cycle.
class StorageDatabase {
public:
    static constexpr qint64 TopId = 1;

    static std::shared_ptr<StorageDatabase> Open(const QString& path, StorageMode mode);
    /// Whether a commit waits until the new file is on the disk. One that need not is built in memory, and handed
    /// to the system in one write when it is committed.
    enum class Durability { Synced, Unsynced };

    /// At a path spelled as on disk. One that waits for the disk is built in a new file beside it, after what killed
    /// writers left there is removed; the other is only for a folder where its writer did that.
    static std::shared_ptr<StorageDatabase> Create(const QString& path, Durability durability);

    std::optional<StorageElement> Find(qint64 parent, const QString& name);
    std::vector<StorageElement> Children(qint64 parent);
    bool HasChildren(qint64 parent);
    std::optional<QByteArray> Content(qint64 id);

    /// The id of a new element, which replaces one of that name.
    std::optional<qint64> Insert(qint64 parent, ElementKind kind, const QString& name, const QByteArray& content = {});
    /// Insert() for an element whose name its folder does not hold yet. A new file stores it later, while the writer
    /// goes on; should the name be taken after all, the commit fails.
    std::optional<qint64> InsertNew(qint64 parent, ElementKind kind, const QString& name, QByteArrayView content);
    bool SetContent(qint64 id, const QByteArray& content);
    bool Remove(qint64 id);

    /// Streams keep their changes in memory until they close, or until somebody else looks.
    void RememberChanged(zuStream* stream) { m_changed.push_back(stream); }
    void ForgetChanged(zuStream* stream) { std::erase(m_changed, stream); }

    bool BeginWriting();
    void SetFailed() { m_failed = true; }
    bool Commit();

    void BeginReading();
    void EndReading();
    bool IsDamaged() const { return m_damaged; }

private:
    bool Connect();
    /// Puts a new storage into its file, which takes the place of the one at its path.
    bool ReplaceTarget();
    bool WriteFromMemory();
    bool MoveNewFile();
    void FlushChanged();
    void Query(const char* sql, std::initializer_list<Sqlite::Value> parameters,
               const std::function<void(const Sqlite::Row&)>& onRow);
    bool Change(const char* sql, std::initializer_list<Sqlite::Value> parameters);
    void StoreRowsInMemory();
    void SettleLaterInserts();
    /// The connection, once the rows that wait for it are stored; after a new file took its name, opened again
    /// by that name. Null when the file can no longer be opened.
    Sqlite* Connection();

    QString m_path;
    std::unique_ptr<QTemporaryFile> m_newFile; ///< Where a storage created on disk lives until its first commit.
    std::unique_ptr<Sqlite> m_sqlite;
    std::unique_ptr<InsertWorker> m_laterInserts; ///< After the connection, so that it ends first.
    /// A row of a storage built in memory, waiting for its statement. Its name and content lie in m_bytesInMemory,
    /// the UTF-8 of the name first, from where those of the row before end.
    struct RowInMemory {
        qint64 id;
        qint64 parent;
        qint64 kind;
        qsizetype nameEnd;
        qsizetype contentEnd;
    };
    std::vector<RowInMemory> m_rowsInMemory; ///< The rows of the next statement.
    /// Their names and contents: copied, so that a writer may fill its buffers again at once. Reused by every
    /// statement of the storage.
    QByteArray m_bytesInMemory;
    std::vector<Sqlite::Borrowed> m_valuesInMemory;
    qint64 m_lastId = TopId; ///< The highest id that a new file has given so far.
    std::vector<zuStream*> m_changed;
    int m_readLocks = 0;
    bool m_inMemory = false; ///< A created storage until its first commit, which writes its file.
    bool m_writable = false;
    bool m_writing = false;
    bool m_failed = false;
    bool m_damaged = false;
};
