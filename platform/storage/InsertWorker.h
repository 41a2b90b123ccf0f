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
    explicit InsertWorker(Sqlite& sqlite);

    /// Drops the rows that are still waiting.
    ~InsertWorker();

    InsertWorker(const InsertWorker&) = delete;
    InsertWorker& operator=(const InsertWorker&) = delete;

    /// Copies the row, so that its name and content may change once this returns. Waits while many rows wait
    /// already, so that they hold little memory.
    void Add(qint64 id, qint64 parent, qint64 kind, QStringView name, QByteArrayView content);

    /// Waits until every row so far is stored or one has failed; false from then on when one has.
    bool Settle();

    /// The statement `insert` ("INSERT" and a conflict clause) of `rows` new rows. SQLite gives each row the id after
    /// the highest so far, which is the one that the row has: were it stated, SQLite would first look for a row of
    /// that id.
    static QByteArray Statement(const char* insert, size_t rows);

private:
    /// Rows that go to the thread together. Their names, in UTF-8, and their contents lie one after the other in
    /// one buffer, which serves batch after batch: the writer allocates nothing for a row, and the thread frees
    /// nothing that the writer allocated.
    struct Batch {
        struct Entry {
            qint64 id;
            qint64 parent;
            qint64 kind;
            qsizetype nameEnd;
            qsizetype contentEnd;
        };

        void Clear();

        std::vector<Entry> rows;
        QByteArray bytes;
    };

    void Work();
    /// Gives the thread the rows so far, and the writer an empty batch for the next.
    void HandOver();
    /// Stores the rows on the thread, many in each statement. Their ids follow one another from the one after
    /// the highest that the storage has ever held; rows that do not, fail.
    bool Store(const Batch& batch);

    Sqlite& m_sqlite;
    Batch m_filling; ///< By the writer alone.
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::vector<Batch> m_waiting;
    std::vector<Batch> m_stored;            ///< The batches being stored, by the thread alone.
    std::vector<Batch> m_spare;             ///< Emptied, for the writer to fill again.
    std::vector<Sqlite::Borrowed> m_values; ///< Those of a statement, by the thread alone.
    bool m_storing = false;
    bool m_failed = false;
    bool m_ending = false;
    TaskThreads m_thread{1}; ///< Last, so that its work ends before the rest goes.
};
