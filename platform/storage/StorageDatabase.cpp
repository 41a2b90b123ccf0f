#include "storage/StorageDatabase.h"

#include "storage/AsciiText.h"

#include <platform/system/Files.h>

#include <QFileInfo>

#include <algorithm>
#include <array>
#include <cerrno>
#include <mutex>
#include <span>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr qint32 ApplicationId = 0x7A755374; // "zuSt"
constexpr qint64 ShortContentBytes = 4096;

constexpr auto CreateElements = "CREATE TABLE element(id INTEGER PRIMARY KEY AUTOINCREMENT, parent INTEGER NOT NULL, "
                                "kind INTEGER NOT NULL, name TEXT NOT NULL, content BLOB NOT NULL, "
                                "UNIQUE(parent, name))";

/// New rows in memory go in a few at a time, in one statement for however many wait: each statement costs about as
/// much as a few rows, and one for more rows takes longer to prepare, once for each connection, than it saves in files
/// of a hundred. A failed row fails the commit, which drops the whole transaction, so that no statement needs to undo
/// its own rows.
constexpr size_t RowsPerStatement = 16;
constexpr auto InsertOrFail = "INSERT OR FAIL";

StorageElement ToElement(const Sqlite::Row& row)
{
    return {row.Number(0), row.Number(1) ? ElementKind::Folder : ElementKind::Stream, row.Text(2),
            row.IsNull(3) ? std::nullopt : std::optional(row.Bytes(3))};
}

bool HasOurSchema(Sqlite& sqlite)
{
    bool found = false;
    return sqlite.BelongsTo(ApplicationId) &&
           sqlite.Run("SELECT sql FROM sqlite_schema WHERE name = 'element'", {},
                      [&](const Sqlite::Row& row) { found = row.Text(0) == QLatin1String(CreateElements); }) &&
           found;
}

/// What makes an empty storage of a new database.
QByteArray CreateScript()
{
    return "PRAGMA application_id = " + QByteArray::number(ApplicationId) + "; " + CreateElements +
           "; INSERT INTO element VALUES(1, 0, 1, '', x'')";
}

/// The file of an empty storage, made once: a copy of it is quicker to start from than the script.
const QByteArray& EmptyImage()
{
    static const QByteArray image = [] {
        const std::unique_ptr<Sqlite> sqlite = Sqlite::OpenInMemory();
        return sqlite && sqlite->RunScript(CreateScript()) ? sqlite->Image().value_or(QByteArray()) : QByteArray();
    }();
    return image;
}

/// Connections to databases in memory that hold an empty storage, kept for the next new file: opening one costs more
/// than storing the rows of a small file. A few suffice for the writers of many files at once.
class SpareConnections {
public:
    static constexpr size_t MaxSpare = 8;

    std::unique_ptr<Sqlite> Take()
    {
        {
            const std::scoped_lock lock(m_mutex);
            if (!m_spare.empty()) {
                std::unique_ptr<Sqlite> sqlite = std::move(m_spare.back());
                m_spare.pop_back();
                return sqlite;
            }
        }
        return Sqlite::OpenInMemory(EmptyImage());
    }

    /// Emptied first, so that a spare holds no file's rows.
    void Give(std::unique_ptr<Sqlite> sqlite)
    {
        if (sqlite->InTransaction() || !sqlite->Restore(EmptyImage()))
            return;
        const std::scoped_lock lock(m_mutex);
        if (m_spare.size() < MaxSpare)
            m_spare.push_back(std::move(sqlite));
    }

private:
    std::mutex m_mutex;
    std::vector<std::unique_ptr<Sqlite>> m_spare;
};

SpareConnections& Spares()
{
    static SpareConnections spares;
    return spares;
}

/// By its permission, so that the answer is the same for the superuser. A missing file, which most new storages
/// replace, costs one call of the system.
bool IsWriteProtected(const QString& path)
{
    const QByteArray name = QFile::encodeName(path);
    if (access(name, W_OK) != 0)
        return errno != ENOENT && QFileInfo::exists(path);
    struct stat status {};
    return stat(name, &status) == 0 && (status.st_mode & S_IWUSR) == 0;
}

} // namespace

std::shared_ptr<StorageDatabase> StorageDatabase::Open(const QString& path, StorageMode mode)
{
    auto database = std::make_shared<StorageDatabase>();
    database->m_path = Files::Resolve(path);
    database->m_writable = mode == StorageMode::ReadWrite;
    if (database->m_writable && IsWriteProtected(database->m_path))
        return nullptr;
    return database->Connect() ? database : nullptr;
}

std::shared_ptr<StorageDatabase> StorageDatabase::Create(const QString& path, Durability durability)
{
    auto database = std::make_shared<StorageDatabase>();
    database->m_path = path;
    database->m_writable = true;
    if (IsWriteProtected(database->m_path))
        return nullptr;

    database->m_writing = true;
    if (durability == Durability::Unsynced) {
        database->m_rowsInMemory.reserve(RowsPerStatement);
        database->m_sqlite = Spares().Take();
        database->m_inMemory = true;
        return database->m_sqlite && database->m_sqlite->RunScript("BEGIN") ? database : nullptr;
    }
    database->m_newFile = Files::NewFileBeside(database->m_path);
    if (!database->m_newFile)
        return nullptr;
    database->m_sqlite = Sqlite::OpenNew(database->m_newFile->fileName());
    // A file that nobody sees before it is complete needs no journal on disk.
    const QByteArray script = "PRAGMA journal_mode = MEMORY; BEGIN; " + CreateScript();
    return database->m_sqlite && database->m_sqlite->RunScript(script) ? database : nullptr;
}

bool StorageDatabase::Connect()
{
    std::unique_ptr<Sqlite> sqlite = Sqlite::Open(m_path);
    // Changes stay in memory until the commit; spilling them would lock the readers out.
    if (!sqlite || !HasOurSchema(*sqlite) || !sqlite->RunScript("PRAGMA cache_spill = OFF"))
        return false;
    m_sqlite = std::move(sqlite);
    return true;
}

void StorageDatabase::Query(const char* sql, std::initializer_list<Sqlite::Value> parameters,
                            const std::function<void(const Sqlite::Row&)>& onRow)
{
    FlushChanged();
    Sqlite* sqlite = Connection();
    if (!sqlite || !sqlite->Run(sql, parameters, onRow))
        m_damaged = true;
}

std::optional<StorageElement> StorageDatabase::Find(qint64 parent, const QString& name)
{
    std::optional<StorageElement> element;
    Query("SELECT id, kind, name, iif(length(content) <= ?3, content, NULL) FROM element "
          "WHERE parent = ?1 AND name = ?2 AND id > ?1",
          {parent, name, ShortContentBytes}, [&](const Sqlite::Row& row) { element = ToElement(row); });
    return element;
}

std::vector<StorageElement> StorageDatabase::Children(qint64 parent)
{
    std::vector<StorageElement> children;
    Query("SELECT id, kind, name, iif(length(content) <= ?2, content, NULL) FROM element "
          "WHERE parent = ?1 AND +id > ?1",
          {parent, ShortContentBytes}, [&](const Sqlite::Row& row) { children.push_back(ToElement(row)); });
    std::ranges::sort(children, {}, &StorageElement::id);
    return children;
}

bool StorageDatabase::HasChildren(qint64 parent)
{
    bool found = false;
    Query("SELECT 1 FROM element WHERE parent = ?1 AND +id > ?1 LIMIT 1", {parent},
          [&](const Sqlite::Row&) { found = true; });
    return found;
}

std::optional<QByteArray> StorageDatabase::Content(qint64 id)
{
    std::optional<QByteArray> content;
    Query("SELECT content FROM element WHERE id = ?1", {id}, [&](const Sqlite::Row& row) { content = row.Bytes(0); });
    return content;
}

bool StorageDatabase::BeginWriting()
{
    if (m_writable && !m_writing && !m_failed) {
        Sqlite* sqlite = Connection();
        if (sqlite && sqlite->InTransaction())
            sqlite->Run("COMMIT");
        m_writing = sqlite && sqlite->Run("BEGIN IMMEDIATE");
    }
    m_failed = m_failed || !m_writing;
    return !m_failed;
}

bool StorageDatabase::Change(const char* sql, std::initializer_list<Sqlite::Value> parameters)
{
    // Only a connection can be writing.
    m_failed = !BeginWriting() || !Connection()->Run(sql, parameters);
    return !m_failed;
}

std::optional<qint64> StorageDatabase::Insert(qint64 parent, ElementKind kind, const QString& name,
                                              const QByteArray& content)
{
    const auto insert = [&] {
        return Change("INSERT OR IGNORE INTO element(parent, kind, name, content) VALUES(?1, ?2, ?3, ?4)",
                      {parent, static_cast<qint64>(kind), name, content}) &&
               Connection()->ChangedRows() == 1;
    };
    if (!insert()) {
        const std::optional<StorageElement> old = Find(parent, name);
        if (!old || !Remove(old->id) || !insert()) {
            m_failed = true;
            return std::nullopt;
        }
    }
    const qint64 id = Connection()->LastInsertedId();
    m_lastId = std::max(m_lastId, id);
    return id;
}

std::optional<qint64> StorageDatabase::InsertNew(qint64 parent, ElementKind kind, const QString& name,
                                                 QByteArrayView content)
{
    // Only in a new file does nobody else give out ids.
    if (!(m_newFile || m_inMemory) || !m_writing || m_failed)
        return Insert(parent, kind, name, content.toByteArray());
    const qint64 id = ++m_lastId;
    // In memory, storing takes less than handing the rows to another thread would.
    if (m_inMemory) {
        AsciiText::AppendUtf8(m_bytesInMemory, name);
        const qsizetype nameEnd = m_bytesInMemory.size();
        m_bytesInMemory.append(content);
        m_rowsInMemory.push_back({id, parent, static_cast<qint64>(kind), nameEnd, m_bytesInMemory.size()});
        if (m_rowsInMemory.size() == RowsPerStatement)
            StoreRowsInMemory();
        return id;
    }
    if (!m_laterInserts)
        m_laterInserts = std::make_unique<InsertWorker>(*m_sqlite);
    m_laterInserts->Add(id, parent, static_cast<qint64>(kind), name, content);
    return id;
}

bool StorageDatabase::SetContent(qint64 id, const QByteArray& content)
{
    return Change("UPDATE element SET content = ?2 WHERE id = ?1", {id, content});
}

bool StorageDatabase::Remove(qint64 id)
{
    return Change("WITH RECURSIVE branch(id) AS "
                  "(SELECT ?1 UNION SELECT element.id FROM element JOIN branch ON element.parent = branch.id) "
                  "DELETE FROM element WHERE id IN branch",
                  {id});
}

void StorageDatabase::FlushChanged()
{
    while (!m_changed.empty())
        m_changed.back()->Flush();
}

void StorageDatabase::StoreRowsInMemory()
{
    // One statement for however many rows wait, each prepared once for a connection.
    static const std::array<QByteArray, RowsPerStatement> statements = [] {
        std::array<QByteArray, RowsPerStatement> made;
        for (size_t rows = 1; rows <= RowsPerStatement; ++rows)
            made[rows - 1] = InsertWorker::Statement(InsertOrFail, rows);
        return made;
    }();
    // SQLite reads the names and contents where they lie until their statement has run.
    m_valuesInMemory.clear();
    const QByteArrayView bytes(m_bytesInMemory);
    qsizetype start = 0;
    for (const RowInMemory& row : m_rowsInMemory) {
        m_valuesInMemory.insert(m_valuesInMemory.end(),
                                {row.parent, row.kind, Sqlite::Utf8{bytes.sliced(start, row.nameEnd - start)},
                                 bytes.sliced(row.nameEnd, row.contentEnd - row.nameEnd)});
        start = row.contentEnd;
    }
    const bool stored = m_sqlite->Run(statements[m_rowsInMemory.size() - 1].constData(), m_valuesInMemory) &&
                        // SQLite gives the ids, which must be the rows' own.
                        m_sqlite->LastInsertedId() == m_rowsInMemory.back().id;
    m_rowsInMemory.clear();
    m_bytesInMemory.resize(0);
    m_failed = m_failed || !stored;
}

void StorageDatabase::SettleLaterInserts()
{
    if (m_laterInserts && !m_laterInserts->Settle())
        m_failed = true;
    if (!m_rowsInMemory.empty())
        StoreRowsInMemory();
}

Sqlite* StorageDatabase::Connection()
{
    SettleLaterInserts();
    if (!m_sqlite && !Connect())
        return nullptr;
    return m_sqlite.get();
}

bool StorageDatabase::Commit()
{
    FlushChanged();
    SettleLaterInserts();
    m_laterInserts.reset();
    if (m_writing && !m_failed)
        m_failed = !m_sqlite->Run("COMMIT") || ((m_newFile || m_inMemory) && !ReplaceTarget());
    if (m_failed && m_sqlite && m_sqlite->InTransaction())
        m_sqlite->Run("ROLLBACK");
    m_writing = false;
    return !m_failed;
}

bool StorageDatabase::ReplaceTarget()
{
    // The journal of a killed writer must not be played back into the new file; a read uses it up.
    const QString journal = m_path + "-journal";
    if (QFile::exists(journal)) {
        Open(m_path, StorageMode::Read);
        QFile::remove(journal);
    }
    // The file is opened again by its own name when it is next used, which a writer of many files never does.
    return m_inMemory ? WriteFromMemory() : MoveNewFile();
}

bool StorageDatabase::WriteFromMemory()
{
    const QByteArrayView image = m_sqlite->ImageInPlace();
    if (image.isEmpty() || !Files::WriteWholeUnsynced(m_path, image))
        return false;
    m_inMemory = false;
    Spares().Give(std::move(m_sqlite));
    return true;
}

bool StorageDatabase::MoveNewFile()
{
    if (!Files::Replace(m_newFile->fileName(), m_path))
        return false;
    m_newFile->setAutoRemove(false);
    m_newFile.reset();
    // That connection knows the file by its former name, which would also name its journal.
    m_sqlite.reset();
    return true;
}

void StorageDatabase::BeginReading()
{
    ++m_readLocks;
    Sqlite* sqlite = Connection();
    if (sqlite && !sqlite->InTransaction())
        sqlite->Run("BEGIN");
}

void StorageDatabase::EndReading()
{
    // Rows wait for the connection only while it is writing.
    if (--m_readLocks == 0 && !m_writing && m_sqlite && m_sqlite->InTransaction())
        m_sqlite->Run("ROLLBACK");
}
