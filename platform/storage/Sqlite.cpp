/*
 * Wraps one SQLite connection, from opening and hardening it to running statements and reading
 * their rows. Each way of opening ends in one function that takes ownership of the handle and sets
 * its limits before callers get it. Statements are prepared on first use, kept until the
 * connection closes, and bound, stepped and reset on each run. Results pass through one check,
 * which also notes failures of the file.
 */
#include "storage/Sqlite.h"

#include "storage/WriteBehindVfs.h"

#include <platform/system/Files.h>

#include <QFileInfo>

#include <sqlite3.h>

#include <cerrno>
#include <cstring>
#include <mutex>

namespace {

constexpr int LockPatienceMs = 5000;
// 256 << 20 is 268,435,456 bytes; SQLite applies the limit to a whole row as well as to a single
// text or blob.
constexpr int MaxValueBytes = 256 << 20;

int Bind(sqlite3_stmt* statement, int index, qint64 number)
{
    return sqlite3_bind_int64(statement, index, number);
}

int Bind(sqlite3_stmt* statement, int index, const QString& text)
{
    const QByteArray utf8 = text.toUtf8();
    // SQLite must copy the text, because the converted bytes end with this function.
    return sqlite3_bind_text64(statement, index, utf8.constData(), utf8.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
}

/// SQLite takes a null pointer for NULL, where an empty value is meant.
const char* NotNull(QByteArrayView bytes)
{
    return bytes.data() ? bytes.data() : "";
}

int Bind(sqlite3_stmt* statement, int index, QByteArrayView bytes)
{
    // SQLite keeps just the pointer, so the bytes must outlive the stepping of the statement.
    return sqlite3_bind_blob64(statement, index, NotNull(bytes), bytes.size(), SQLITE_STATIC);
}

int Bind(sqlite3_stmt* statement, int index, const QByteArray& bytes)
{
    return Bind(statement, index, QByteArrayView(bytes));
}

int Bind(sqlite3_stmt* statement, int index, Sqlite::Utf8 text)
{
    return sqlite3_bind_text64(statement, index, NotNull(text.bytes), text.bytes.size(), SQLITE_STATIC, SQLITE_UTF8);
}

// Bindings survive a reset, and may then point to memory that is gone. So each run must give a
// value for every parameter of its statement.
template <typename Parameter>
bool BindAll(sqlite3_stmt* statement, std::span<const Parameter> parameters)
{
    int index = 0;
    for (const Parameter& parameter : parameters) {
        // SQLite numbers parameters from 1, hence the increment before use.
        if (std::visit([&](const auto& value) { return Bind(statement, ++index, value); }, parameter) != SQLITE_OK)
            return false;
    }
    return true;
}

/// Before the first connection.
void ConfigureLibrary()
{
    // Memory statistics would take one lock, shared by all threads, for every allocation.
    static std::once_flag configured;
    // SQLite refuses this setting once it is initialized, which opening a connection does.
    std::call_once(configured, [] { sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0); });
}

} // namespace

// Ask this before reading the column in another type: SQLite leaves the reported type undefined
// after a conversion.
bool Sqlite::Row::IsNull(int column) const
{
    return sqlite3_column_type(m_statement, column) == SQLITE_NULL;
}

qint64 Sqlite::Row::Number(int column) const
{
    return sqlite3_column_int64(m_statement, column);
}

QString Sqlite::Row::Text(int column) const
{
    // The text is fetched before its length, since fetching may convert the value to UTF-8 and
    // change its size.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(m_statement, column));
    return QString::fromUtf8(text, sqlite3_column_bytes(m_statement, column));
}

QByteArray Sqlite::Row::Bytes(int column) const
{
    // NULL and an empty blob both come out empty here; IsNull() tells them apart.
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(m_statement, column));
    return {bytes, sqlite3_column_bytes(m_statement, column)};
}

std::unique_ptr<Sqlite> Sqlite::Open(const QString& path)
{
    return Open(path, nullptr);
}

std::unique_ptr<Sqlite> Sqlite::OpenNew(const QString& path)
{
    return Open(path, WriteBehindVfs());
}

std::unique_ptr<Sqlite> Sqlite::Open(const QString& path, const char* vfs)
{
    const QFileInfo file(path);
    if (!file.isFile())
        return nullptr;

    ConfigureLibrary();
    // Readers ask for write access too: only then can they undo what a killed writer left half done.
    sqlite3* connection = nullptr;
    // Without the create flag a missing file is an error, so even a new database needs its file
    // made beforehand. SQLITE_OPEN_NOMUTEX leaves it to the callers that no two threads use the
    // connection at once.
    const int result = sqlite3_open_v2(qUtf8Printable(file.absoluteFilePath()), &connection,
                                       SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, vfs);
    return Configured(result, connection);
}

std::unique_ptr<Sqlite> Sqlite::OpenInMemory(const QByteArray& image)
{
    ConfigureLibrary();
    sqlite3* connection = nullptr;
    const int result = sqlite3_open_v2(":memory:", &connection, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
    std::unique_ptr<Sqlite> database = Configured(result, connection);
    // An empty image skips Restore(), which would fail on it: sqlite3_malloc64() gives null for
    // zero bytes.
    return !database || image.isEmpty() || database->Restore(image) ? std::move(database) : nullptr;
}

bool Sqlite::Restore(const QByteArray& image)
{
    // The connection takes the copy over, and lets it grow.
    auto* bytes = static_cast<unsigned char*>(sqlite3_malloc64(image.size()));
    if (!bytes)
        return false;
    std::memcpy(bytes, image.constData(), image.size());
    // SQLite frees the buffer on failure too, so it must not be freed here. The size stands twice,
    // as that of the content and that of the buffer.
    return sqlite3_deserialize(m_connection, "main", bytes, image.size(), image.size(),
                               SQLITE_DESERIALIZE_FREEONCLOSE | SQLITE_DESERIALIZE_RESIZEABLE) == SQLITE_OK;
}

std::optional<QByteArray> Sqlite::Image() const
{
    sqlite3_int64 size = 0;
    unsigned char* bytes = sqlite3_serialize(m_connection, "main", &size, 0);
    if (!bytes)
        return std::nullopt;
    QByteArray image(reinterpret_cast<const char*>(bytes), static_cast<qsizetype>(size));
    sqlite3_free(bytes);
    return image;
}

QByteArrayView Sqlite::ImageInPlace() const
{
    sqlite3_int64 size = 0;
    const unsigned char* bytes = sqlite3_serialize(m_connection, "main", &size, SQLITE_SERIALIZE_NOCOPY);
    return bytes ? QByteArrayView(bytes, static_cast<qsizetype>(size)) : QByteArrayView();
}

std::unique_ptr<Sqlite> Sqlite::Configured(int openResult, sqlite3* connection)
{
    // Owned before the result is checked, because a failed open usually still leaves a handle to
    // close.
    std::unique_ptr<Sqlite> database(new Sqlite(connection));
    if (openResult != SQLITE_OK)
        return nullptr;

    // Set before any statement reads the schema, so that what the file defines is already
    // restricted when SQLite first parses it.
    sqlite3_db_config(connection, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
    sqlite3_db_config(connection, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
    sqlite3_db_config(connection, SQLITE_DBCONFIG_ENABLE_TRIGGER, 0, nullptr);
    sqlite3_db_config(connection, SQLITE_DBCONFIG_ENABLE_VIEW, 0, nullptr);
    sqlite3_limit(connection, SQLITE_LIMIT_LENGTH, MaxValueBytes);
    sqlite3_busy_timeout(connection, LockPatienceMs);
    database->RunScript("PRAGMA cell_size_check = ON");
    return database;
}

Sqlite::~Sqlite()
{
    // Statements go first: sqlite3_close() refuses to close while one is left. Finalizing null,
    // left by a failed preparation, does nothing.
    for (const auto& [sql, statement] : m_statements)
        sqlite3_finalize(statement);
    sqlite3_close(m_connection);
}

bool Sqlite::RunScript(const QByteArray& sql)
{
    return Succeeded(sqlite3_exec(m_connection, sql.constData(), nullptr, nullptr, nullptr), SQLITE_OK);
}

int Sqlite::SystemError() const
{
    // The connection keeps the errno of some failures only; the file keeps that of its own last one.
    int error = sqlite3_system_errno(m_connection);
    if (error == 0)
        sqlite3_file_control(m_connection, "main", SQLITE_FCNTL_LAST_ERRNO, &error);
    return error;
}

// The low byte of a result is its primary code: SQLITE_IOERR_WRITE is 778, and 778 & 0xff is 10,
// SQLITE_IOERR. Other failures, such as a broken constraint or a busy database, just give false.
bool Sqlite::Succeeded(int result, int success) const
{
    if (result == success)
        return true;
    // Only the failures of the file tell why writes fail; a full file may also be one that reached its page limit.
    switch (result & 0xff) {
    case SQLITE_FULL:
        Files::NoteWriteError(QString::fromUtf8(sqlite3_db_filename(m_connection, "main")), ENOSPC);
        break;
    case SQLITE_IOERR:
    case SQLITE_CANTOPEN:
    case SQLITE_READONLY:
    case SQLITE_PERM:
        Files::NoteWriteError(QString::fromUtf8(sqlite3_db_filename(m_connection, "main")), SystemError());
        break;
    default:
        break;
    }
    return false;
}

sqlite3_stmt* Sqlite::Prepared(const char* sql)
{
    // The key is the pointer, not the text, so `sql` must stay in place and unchanged while the
    // connection lives. The reference lets the preparation fill the map entry directly; after a
    // failure it stays null and the next call tries again.
    sqlite3_stmt*& statement = m_statements[sql];
    if (!statement)
        sqlite3_prepare_v3(m_connection, sql, -1, SQLITE_PREPARE_PERSISTENT | SQLITE_PREPARE_NO_VTAB, &statement,
                           nullptr);
    return statement;
}

// `onRow` must not run the same `sql` again, since it would get the statement that is being
// stepped. A Row is good only during its call.
bool Sqlite::Run(const char* sql, std::initializer_list<Value> parameters, const std::function<void(const Row&)>& onRow)
{
    sqlite3_stmt* statement = Prepared(sql);
    if (!statement || !BindAll(statement, std::span(parameters.begin(), parameters.size())))
        return false;

    int result = SQLITE_OK;
    while ((result = sqlite3_step(statement)) == SQLITE_ROW) {
        if (onRow)
            onRow(Row(statement));
    }
    // Until it is reset, the statement would refuse new bindings.
    sqlite3_reset(statement);
    return Succeeded(result, SQLITE_DONE);
}

bool Sqlite::Run(const char* sql, std::span<const Borrowed> parameters)
{
    sqlite3_stmt* statement = Prepared(sql);
    if (!statement || !BindAll(statement, parameters))
        return false;
    // One step completes a statement without rows; a row would count as failure, not being
    // SQLITE_DONE.
    const int result = sqlite3_step(statement);
    sqlite3_reset(statement);
    return Succeeded(result, SQLITE_DONE);
}

bool Sqlite::BelongsTo(qint32 applicationId)
{
    bool belongs = false;
    // A database that never had an id set reports 0.
    return Run("PRAGMA application_id", {}, [&](const Row& row) { belongs = row.Number(0) == applicationId; }) &&
           belongs;
}

bool Sqlite::InTransaction() const
{
    // Asked of SQLite rather than tracked, because some errors, such as a full disk, can make it
    // roll back by itself.
    return sqlite3_get_autocommit(m_connection) == 0;
}

qint64 Sqlite::LastInsertedId() const
{
    // After an insert of several rows this is the id of the last: 16 rows from id 100 on give 115.
    return sqlite3_last_insert_rowid(m_connection);
}

int Sqlite::ChangedRows() const
{
    // Counts for the latest INSERT, UPDATE or DELETE; other statements leave it as it was.
    return sqlite3_changes(m_connection);
}

QString Sqlite::LastError() const
{
    return QString::fromUtf8(sqlite3_errmsg(m_connection));
}
