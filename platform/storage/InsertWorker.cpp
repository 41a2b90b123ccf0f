#include "storage/InsertWorker.h"

#include "storage/AsciiText.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <iterator>

namespace {

/// A batch goes to the thread once it holds this many rows, or this many bytes; the thread stores it in one statement.
constexpr size_t RowsPerBatch = 128;
constexpr qsizetype BytesPerBatch = 256 * 1024;
/// Enough for the thread to take many rows at a time.
constexpr size_t MaxWaitingBatches = 16;
constexpr size_t SomeRows = 16;

template <typename Rows>
bool FollowOneAnother(const Rows& rows)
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

void InsertWorker::Batch::Clear()
{
    rows.clear();
    // The bytes keep their room for the next batch.
    bytes.resize(0);
}

InsertWorker::InsertWorker(Sqlite& sqlite) : m_sqlite(sqlite)
{
    m_filling.rows.reserve(RowsPerBatch);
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

void InsertWorker::Add(qint64 id, qint64 parent, qint64 kind, QStringView name, QByteArrayView content)
{
    // An ASCII name and the content go in with one resize.
    QByteArray& bytes = m_filling.bytes;
    const qsizetype start = bytes.size();
    bytes.resize(start + name.size() + content.size());
    qsizetype nameEnd = start + name.size();
    if (AsciiText::CopyIfAscii(name, bytes.data() + start)) {
        if (!content.isEmpty())
            std::memcpy(bytes.data() + nameEnd, content.data(), content.size());
    } else {
        bytes.resize(start);
        AsciiText::AppendUtf8(bytes, name);
        nameEnd = bytes.size();
        bytes.append(content);
    }
    m_filling.rows.push_back({id, parent, kind, nameEnd, bytes.size()});
    if (m_filling.rows.size() >= RowsPerBatch || m_filling.bytes.size() >= BytesPerBatch)
        HandOver();
}

void InsertWorker::HandOver()
{
    Batch next;
    {
        std::unique_lock lock(m_mutex);
        m_changed.wait(lock, [this] { return m_failed || m_waiting.size() < MaxWaitingBatches; });
        // After a failure the storage cannot be committed, and the thread takes no more rows.
        if (!m_failed)
            m_waiting.push_back(std::move(m_filling));
        if (!m_spare.empty()) {
            next = std::move(m_spare.back());
            m_spare.pop_back();
        }
    }
    m_changed.notify_all();
    m_filling = std::move(next);
    m_filling.Clear();
    m_filling.rows.reserve(RowsPerBatch);
}

bool InsertWorker::Settle()
{
    if (!m_filling.rows.empty())
        HandOver();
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
        // The two lists take turns, so that neither grows again.
        m_stored.swap(m_waiting);
        m_storing = true;
        lock.unlock();
        m_changed.notify_all();
        const bool stored = std::ranges::all_of(m_stored, [this](const Batch& batch) { return Store(batch); });
        for (Batch& batch : m_stored)
            batch.Clear();
        lock.lock();
        std::ranges::move(m_stored, std::back_inserter(m_spare));
        m_stored.clear();
        m_storing = false;
        m_failed = m_failed || !stored;
        m_changed.notify_all();
    }
}

bool InsertWorker::Store(const Batch& batch)
{
    // One statement for many rows saves most of what a statement for each row costs.
    static const std::array<std::pair<size_t, QByteArray>, 3> statements = {
        {{RowsPerBatch, Statement("INSERT", RowsPerBatch)},
         {SomeRows, Statement("INSERT", SomeRows)},
         {1, Statement("INSERT", 1)}}};
    const std::vector<Batch::Entry>& rows = batch.rows;
    if (!FollowOneAnother(rows))
        return false;
    const QByteArrayView bytes(batch.bytes);
    for (size_t first = 0; first < rows.size();) {
        const auto& [count, sql] = *std::ranges::find_if(
            statements, [&](const auto& statement) { return statement.first <= rows.size() - first; });
        m_values.clear();
        for (size_t index = first; index < first + count; ++index) {
            const Batch::Entry& row = rows[index];
            const qsizetype nameStart = index == 0 ? 0 : rows[index - 1].contentEnd;
            const Sqlite::Utf8 name{bytes.sliced(nameStart, row.nameEnd - nameStart)};
            m_values.insert(m_values.end(),
                            {row.parent, row.kind, name, bytes.sliced(row.nameEnd, row.contentEnd - row.nameEnd)});
        }
        // Rows that did not get their own ids would stand in the wrong places.
        if (!m_sqlite.Run(sql.constData(), m_values) || m_sqlite.LastInsertedId() != rows[first + count - 1].id)
            return false;
        first += count;
    }
    return true;
}
