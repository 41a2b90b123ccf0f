#include "storage/InsertWorker.h"

#include <algorithm>
#include <array>
#include <span>

namespace {

/// Enough for the thread to take many rows at a time.
constexpr size_t MaxWaitingRows = 2048;
constexpr size_t ManyRows = 128;
constexpr size_t SomeRows = 16;

QByteArray InsertStatement(size_t rows)
{
    QByteArray sql = "INSERT INTO element(id, parent, kind, name, content) VALUES(?, ?, ?, ?, ?)";
    for (size_t row = 1; row < rows; ++row)
        sql += ", (?, ?, ?, ?, ?)";
    return sql;
}

} // namespace

InsertWorker::InsertWorker(Sqlite& sqlite) : m_sqlite(sqlite)
{
    m_thread.Add([this] { Work(); });
}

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
    bool enough = false;
    {
        std::unique_lock lock(m_mutex);
        m_changed.wait(lock, [this] { return m_failed || m_waiting.size() < MaxWaitingRows; });
        // After a failure the storage cannot be committed, and the thread takes no more rows.
        if (!m_failed)
            m_waiting.push_back(std::move(row));
        enough = m_waiting.size() >= ManyRows;
    }
    // Woken for each row, the thread would store them one at a time.
    if (enough)
        m_changed.notify_all();
}

bool InsertWorker::Settle()
{
    std::unique_lock lock(m_mutex);
    m_settling = true;
    m_changed.notify_all();
    m_changed.wait(lock, [this] { return !m_storing && (m_failed || m_waiting.empty()); });
    m_settling = false;
    return !m_failed;
}

void InsertWorker::Work()
{
    std::unique_lock lock(m_mutex);
    for (;;) {
        m_changed.wait(lock, [this] {
            return m_ending || (!m_failed && (m_waiting.size() >= ManyRows || (m_settling && !m_waiting.empty())));
        });
        if (m_ending)
            return;
        std::vector<Row> rows = std::exchange(m_waiting, {});
        m_storing = true;
        lock.unlock();
        m_changed.notify_all();
        const bool stored = Store(m_sqlite, rows);
        rows.clear();
        lock.lock();
        m_storing = false;
        m_failed = m_failed || !stored;
        m_changed.notify_all();
    }
}

bool InsertWorker::Store(Sqlite& sqlite, const std::vector<Row>& rows)
{
    // One statement for many rows saves most of what a statement for each row costs.
    static const std::array<std::pair<size_t, QByteArray>, 3> statements = {
        {{ManyRows, InsertStatement(ManyRows)}, {SomeRows, InsertStatement(SomeRows)}, {1, InsertStatement(1)}}};
    std::vector<Sqlite::Value> values;
    for (size_t first = 0; first < rows.size();) {
        const auto& [count, sql] = *std::ranges::find_if(
            statements, [&](const auto& statement) { return statement.first <= rows.size() - first; });
        values.clear();
        for (const Row& row : std::span(rows).subspan(first, count))
            values.insert(values.end(), {row.id, row.parent, row.kind, row.name, row.content});
        if (!sqlite.Run(sql.constData(), values))
            return false;
        first += count;
    }
    return true;
}
