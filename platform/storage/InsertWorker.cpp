#include "storage/InsertWorker.h"

#include "storage/AsciiText.h"

#include <algorithm>
#include <array>
#include <numeric>

namespace {

/// Enough for the thread to take many rows at a time.
constexpr size_t MaxWaitingRows = 2048;
constexpr size_t ManyRows = 128;
constexpr size_t SomeRows = 16;

bool FollowOneAnother(const std::vector<InsertWorker::Row>& rows)
{
    return std::ranges::adjacent_find(rows, [](const auto& row, const auto& next) { return next.id != row.id + 1; }) ==
           rows.end();
}

} // namespace

QByteArray InsertWorker::Statement(const char* insert, size_t rows)
{
    QByteArray sql = QByteArray(insert) + " INTO element(parent, kind, name, content) VALUES(?, ?, ?, ?)";
    for (size_t row = 1; row < rows; ++row)
        sql += ", (?, ?, ?, ?)";
    return sql;
}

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
        // The two vectors take turns, so that neither grows again for each batch.
        m_stored.swap(m_waiting);
        m_storing = true;
        lock.unlock();
        m_changed.notify_all();
        const bool stored = Store(m_sqlite, m_stored);
        m_stored.clear();
        lock.lock();
        m_storing = false;
        m_failed = m_failed || !stored;
        m_changed.notify_all();
    }
}

bool InsertWorker::Store(Sqlite& sqlite, const std::vector<Row>& rows)
{
    // One statement for many rows saves most of what a statement for each row costs.
    static const std::array<std::pair<size_t, QByteArray>, 3> statements = {{{ManyRows, Statement("INSERT", ManyRows)},
                                                                             {SomeRows, Statement("INSERT", SomeRows)},
                                                                             {1, Statement("INSERT", 1)}}};
    // The names in UTF-8, one after the other, where SQLite reads them without a copy of its own.
    QByteArray names;
    names.reserve(std::transform_reduce(rows.begin(), rows.end(), qsizetype{0}, std::plus(),
                                        [](const Row& row) { return row.name.size(); }));
    std::vector<qsizetype> nameEnds;
    nameEnds.reserve(rows.size());
    for (const Row& row : rows) {
        AsciiText::AppendUtf8(names, row.name);
        nameEnds.push_back(names.size());
    }
    if (!FollowOneAnother(rows))
        return false;
    std::vector<Sqlite::Borrowed> values;
    for (size_t first = 0; first < rows.size();) {
        const auto& [count, sql] = *std::ranges::find_if(
            statements, [&](const auto& statement) { return statement.first <= rows.size() - first; });
        values.clear();
        for (size_t index = first; index < first + count; ++index) {
            const Row& row = rows[index];
            const qsizetype nameStart = index == 0 ? 0 : nameEnds[index - 1];
            const Sqlite::Utf8 name{QByteArrayView(names).sliced(nameStart, nameEnds[index] - nameStart)};
            values.insert(values.end(), {row.parent, row.kind, name, QByteArrayView(row.content)});
        }
        // Rows that did not get their own ids would stand in the wrong places.
        if (!sqlite.Run(sql.constData(), values) || sqlite.LastInsertedId() != rows[first + count - 1].id)
            return false;
        first += count;
    }
    return true;
}
