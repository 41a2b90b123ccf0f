#include "storage/InsertWorker.h"

#include <algorithm>

namespace {

/// Enough for the thread to take many rows at a time.
constexpr size_t MaxWaitingRows = 2048;

} // namespace

InsertWorker::InsertWorker(Sqlite& sqlite) : m_sqlite(sqlite), m_thread([this] { Work(); }) {}

InsertWorker::~InsertWorker()
{
    {
        const std::scoped_lock lock(m_mutex);
        m_ending = true;
        m_waiting.clear();
    }
    m_changed.notify_all();
}

void InsertWorker::Add(Row row)
{
    {
        std::unique_lock lock(m_mutex);
        m_changed.wait(lock, [this] { return m_failed || m_waiting.size() < MaxWaitingRows; });
        // After a failure the storage cannot be committed, and the thread takes no more rows.
        if (!m_failed)
            m_waiting.push_back(std::move(row));
    }
    m_changed.notify_all();
}

bool InsertWorker::Settle()
{
    std::unique_lock lock(m_mutex);
    m_changed.wait(lock, [this] { return !m_storing && (m_failed || m_waiting.empty()); });
    return !m_failed;
}

void InsertWorker::Work()
{
    std::unique_lock lock(m_mutex);
    for (;;) {
        m_changed.wait(lock, [this] { return m_ending || (!m_failed && !m_waiting.empty()); });
        if (m_ending)
            return;
        std::vector<Row> rows = std::exchange(m_waiting, {});
        m_storing = true;
        lock.unlock();
        m_changed.notify_all();
        const bool stored = Store(rows);
        rows.clear();
        lock.lock();
        m_storing = false;
        m_failed = m_failed || !stored;
        m_changed.notify_all();
    }
}

bool InsertWorker::Store(const std::vector<Row>& rows)
{
    return std::ranges::all_of(rows, [this](const Row& row) {
        return m_sqlite.Run("INSERT INTO element(id, parent, kind, name, content) VALUES(?1, ?2, ?3, ?4, ?5)",
                            {row.id, row.parent, row.kind, row.name, row.content});
    });
}
