#pragma once

#include <QByteArray>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <unordered_map>
#include <variant>

struct sqlite3;
struct sqlite3_stmt;

/// A connection to a database file that may come from anywhere: it runs no trigger or view of that file.
class Sqlite {
public:
    using Value = std::variant<qint64, QString, QByteArray>;

    /// A text already in UTF-8.
    struct Utf8 {
        QByteArrayView bytes;
    };
    /// A value that is bound as it lies in the caller's memory, which must hold it until the statement has run.
    using Borrowed = std::variant<qint64, Utf8, QByteArrayView>;

    class Row {
    public:
        explicit Row(sqlite3_stmt* statement) : m_statement(statement) {}

        bool IsNull(int column) const;
        qint64 Number(int column) const;
        QString Text(int column) const;
        QByteArray Bytes(int column) const;

    private:
        sqlite3_stmt* m_statement;
    };

    /// Null when the file is missing. A write-protected file is opened for reading.
    static std::unique_ptr<Sqlite> Open(const QString& path);

    /// Open() for a new file that nobody else opens before it is complete: its pages are written on another thread.
    static std::unique_ptr<Sqlite> OpenNew(const QString& path);

    /// A database in memory that starts as a copy of `image`, the bytes of a database file, or empty without one.
    static std::unique_ptr<Sqlite> OpenInMemory(const QByteArray& image = {});

    /// Makes the database a copy of `image`, the bytes of a database file; false when that fails, which leaves the
    /// connection unusable. Not while a transaction is open.
    bool Restore(const QByteArray& image);

    /// The bytes of the database as its file would hold them; nothing when they cannot be had.
    std::optional<QByteArray> Image() const;

    /// The same without a copy, for a database opened from an image: valid until the database changes or closes.
    /// Empty for any other database.
    QByteArrayView ImageInPlace() const;

    Sqlite(const Sqlite&) = delete;
    Sqlite& operator=(const Sqlite&) = delete;
    ~Sqlite();

    /// Runs statements that take no parameters and are needed once.
    bool RunScript(const QByteArray& sql);

    /// Runs one statement, which is prepared once and known by its address from then on.
    bool Run(const char* sql, std::initializer_list<Value> parameters = {},
             const std::function<void(const Row&)>& onRow = {});

    /// The same for a statement that gives no rows, with parameters whose number only the caller knows.
    bool Run(const char* sql, std::span<const Borrowed> parameters);

    /// Whether the file carries this application id.
    bool BelongsTo(qint32 applicationId);

    bool InTransaction() const;
    qint64 LastInsertedId() const;
    int ChangedRows() const;
    QString LastError() const;

private:
    explicit Sqlite(sqlite3* connection) : m_connection(connection) {}
    static std::unique_ptr<Sqlite> Open(const QString& path, const char* vfs);
    /// Null unless the connection opened.
    static std::unique_ptr<Sqlite> Configured(int openResult, sqlite3* connection);
    sqlite3_stmt* Prepared(const char* sql);
    /// Whether `result` is `success`; a failure of the file is noted for Files::WriteError().
    bool Succeeded(int result, int success) const;
    int SystemError() const;

    sqlite3* m_connection;
    std::unordered_map<const char*, sqlite3_stmt*> m_statements;
};
