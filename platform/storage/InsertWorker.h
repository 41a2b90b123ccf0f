#pragma once

#include "storage/Sqlite.h"

#include <platform/system/TaskThreads.h>

#include <condition_variable>
#include <mutex>
#include <vector>

/// Stores the rows of a new storage on a worker thread, in the order in which they come, while the writer goes
/// on. Nobody else uses the connection until Settle() has returned.
class InsertWorker {
public:
    struct Row {
        qint64 id;
        qint64 parent;
        qint64 kind;
        QString name;
        QByteArray content;
    };

    explicit InsertWorker(Sqlite& sqlite);

    /// Drops the rows that are still waiting.
    ~InsertWorker();

    InsertWorker(const InsertWorker&) = delete;
    InsertWorker& operator=(const InsertWorker&) = delete;

    /// Waits while many rows wait already, so that they hold little memory.
    void Add(Row row);

    /// Waits until every row so far is stored or one has failed; false from then on when one has.
    bool Settle();

    /// The statement `insert` ("INSERT" and a conflict clause) of `rows` new rows. SQLite gives each row the id after
    /// the highest so far, which is the one that the row has: were it stated, SQLite would first look for a row of
    /// that id.
    static QByteArray Statement(const char* insert, size_t rows);

    /// Stores the rows on the caller's thread, many in each statement. Their ids follow one another from the one after
    /// the highest that the storage has ever held; rows that do not, fail.
    static bool Store(Sqlite& sqlite, const std::vector<Row>& rows);

private:
    void Work();

    Sqlite& m_sqlite;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::vector<Row> m_waiting;
    std::vector<Row> m_stored; ///< The rows being stored, by the thread alone.
    bool m_storing = false;
    bool m_settling = false; ///< The writer waits for the last rows, however few.
    bool m_failed = false;
    bool m_ending = false;
    TaskThreads m_thread{1}; ///< Last, so that its work ends before the rest goes.
};
