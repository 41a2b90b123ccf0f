/*
 * Keeps the settings in an SQLite table and a full copy of them in memory. Lookups use only the
 * copy; a change goes to the file first and to the copy once the write succeeded. A write that
 * fails inside a batch rolls the transaction back and rebuilds the copy from the file, so both
 * agree again. Without an open database, lookups find nothing and changes return false.
 */
#include "registry/RegistryFile.h"

#include <platform/system/Files.h>

#include <QFileInfo>

namespace {

constexpr qint32 ApplicationId = 0x7A755267; // "zuRg"
constexpr QChar Separator = '\\';

/// The indexes of Sqlite::Value's alternatives, which the column "type" holds.
enum ValueType { Number, Text, Binary };

// `type` is the index that Set() took from the variant, so reordering the variant's alternatives
// would misread stored rows. Any number other than the first two is read as bytes.
Sqlite::Value ToValue(const Sqlite::Row& row, qint64 type, int column)
{
    if (type == Number)
        return row.Number(column);
    if (type == Text)
        return row.Text(column);
    return row.Bytes(column);
}

template <typename Values>
auto FindValue(Values& values, const QString& name)
{
    return std::ranges::find_if(
        values, [&name](const auto& held) { return held.name.compare(name, Qt::CaseInsensitive) == 0; });
}

// One transaction, so that an interruption cannot leave the application id without the table.
bool CreateSchema(Sqlite& sqlite)
{
    return sqlite.RunScript("BEGIN; PRAGMA application_id = " + QByteArray::number(ApplicationId) +
                            "; CREATE TABLE setting(id INTEGER PRIMARY KEY, key TEXT, name TEXT, type INTEGER, value);"
                            "COMMIT");
}

} // namespace

RegistryFile::RegistryFile(const QString& path) : m_path(path)
{
    // Noted before the file is created, because it decides which error message applies below.
    const bool existed = QFileInfo::exists(path);
    if (existed || Files::WriteWhole(path, {}))
        m_sqlite = Sqlite::Open(path);
    if (m_sqlite) {
        // A first read undoes an interrupted write, which may leave the file empty again.
        if (!m_sqlite->BelongsTo(ApplicationId) && QFileInfo(path).size() == 0)
            CreateSchema(*m_sqlite);
        if (m_sqlite->BelongsTo(ApplicationId) && Load()) {
            CheckWritable(path);
            return;
        }
    }
    m_loadError = existed
                      ? QString("The settings could not be read from the file \"%1\". It is left as it is, and "
                                "changes to the settings will not be saved.")
                            .arg(path)
                      : Files::WithWriteError(QString("The settings file \"%1\" could not be created, and changes to "
                                                      "the settings will not be saved.")
                                                  .arg(path),
                                              path);
    m_sqlite.reset();
    m_keys.clear();
}

/// A file that the user or the system protects is left alone, also when the superuser could write it.
void RegistryFile::CheckWritable(const QString& path)
{
    const QString protection = Files::WriteProtection(path);
    m_writable = protection.isEmpty();
    if (!m_writable) {
        m_loadError = QString("The settings cannot be written to the file \"%1\": %2.\nThey are read from it, but "
                              "changes to them will not be saved.")
                          .arg(path, protection);
    }
}

bool RegistryFile::Load()
{
    m_keys.clear();
    return m_sqlite->Run("SELECT id, key, name, type, value FROM setting ORDER BY id", {}, [this](const auto& row) {
        MakeKey(row.Text(1)).values.push_back({row.Number(0), row.Text(2), ToValue(row, row.Number(3), 4)});
    });
}

RegistryFile::Key& RegistryFile::MakeKey(const QString& path)
{
    // The first spelling of a path is kept for display; later ones that differ only in case find
    // the same entry. The key may stay without values, which SubKeyNames() passes over.
    return m_keys.try_emplace(path.toCaseFolded(), Key{path, {}}).first->second;
}

std::optional<Sqlite::Value> RegistryFile::Get(const QString& key, const QString& name) const
{
    const auto found = m_keys.find(key.toCaseFolded());
    if (found == m_keys.end())
        return std::nullopt;
    const auto held = FindValue(found->second.values, name);
    return held == found->second.values.end() ? std::nullopt : std::optional(held->value);
}

bool RegistryFile::Set(const QString& key, const QString& name, const Sqlite::Value& value)
{
    if (!m_sqlite)
        return false;
    const auto type = static_cast<qint64>(value.index());
    std::vector<NamedValue>& values = MakeKey(key).values;
    const auto held = FindValue(values, name);
    if (held == values.end()) {
        // After a failure within a batch the copy has been rebuilt, so `values` and `held` no
        // longer refer to anything: return without touching them.
        if (!Write("INSERT INTO setting(key, name, type, value) VALUES(?, ?, ?, ?)", {key, name, type, value}))
            return false;
        values.push_back({m_sqlite->LastInsertedId(), name, value});
    } else if (held->value != value) {
        // Reached only when the value differs; setting an equal one succeeds without a write.
        if (!Write("UPDATE setting SET type = ?, value = ? WHERE id = ?", {type, value, held->row}))
            return false;
        held->value = value;
    }
    return true;
}

bool RegistryFile::DeleteValue(const QString& key, const QString& name)
{
    if (!m_sqlite)
        return false;
    std::vector<NamedValue>& values = MakeKey(key).values;
    const auto held = FindValue(values, name);
    // Deleting a value that is not there counts as success.
    if (held == values.end())
        return true;
    if (!Write("DELETE FROM setting WHERE id = ?", {held->row}))
        return false;
    values.erase(held);
    return true;
}

bool RegistryFile::DeleteKey(const QString& key)
{
    if (!m_sqlite)
        return false;
    const QString folded = key.toCaseFolded();
    const auto isDeleted = [&folded](const QString& path) {
        // For "a\b" this accepts "a\b" and "a\b\c", but not "a\bc".
        return path.startsWith(folded) && (path.size() == folded.size() || path[folded.size()] == Separator);
    };
    std::vector<qint64> rows;
    // Filters rather than stopping at the first mismatch: "a\b c" sorts between "a\b" and "a\b\c",
    // since a space comes before the backslash.
    for (auto next = m_keys.lower_bound(folded); next != m_keys.end() && next->first.startsWith(folded); ++next) {
        if (isDeleted(next->first))
            std::ranges::transform(next->second.values, std::back_inserter(rows), &NamedValue::row);
    }
    // A failed write reads the file again, so the keys are forgotten only once the rows are gone.
    BeginBatch();
    for (const qint64 row : rows) {
        // The failure has marked the batch, so EndBatch() below returns false.
        if (!Write("DELETE FROM setting WHERE id = ?", {row}))
            break;
    }
    if (!EndBatch())
        return false;
    std::erase_if(m_keys, [&isDeleted](const auto& entry) { return isDeleted(entry.first); });
    return true;
}

QStringList RegistryFile::ValueNames(const QString& key) const
{
    QStringList names;
    if (const auto found = m_keys.find(key.toCaseFolded()); found != m_keys.end()) {
        for (const NamedValue& held : found->second.values)
            names << held.name;
    }
    return names;
}

QStringList RegistryFile::SubKeyNames(const QString& key) const
{
    const QString prefix = key.toCaseFolded() + Separator;
    // For "A\B" the prefix is "a\b\" with two separators, so section 2 of "A\B\C\D" gives "C". A
    // subkey thus appears even if only its descendants hold values.
    const qsizetype level = prefix.count(Separator);
    std::map<QString, QString> byFoldedName;
    for (auto next = m_keys.lower_bound(prefix); next != m_keys.end() && next->first.startsWith(prefix); ++next) {
        const QString name = next->second.path.section(Separator, level, level);
        if (!next->second.values.empty())
            byFoldedName.try_emplace(name.toCaseFolded(), name);
    }
    QStringList names;
    // The map yields the names sorted by their folded form, each once.
    for (const auto& [folded, name] : byFoldedName)
        names << name;
    return names;
}

bool RegistryFile::Write(const char* sql, std::initializer_list<Sqlite::Value> parameters)
{
    // After a failure in a batch nothing more is sent to the database, since with the transaction
    // gone each statement would be stored by itself.
    if (m_writable && !m_batchFailed && m_sqlite->Run(sql, parameters)) {
        if (m_batchDepth == 0)
            Stored();
        return true;
    }
    FailBatch();
    return false;
}

/// The reason of an earlier failure no longer holds.
void RegistryFile::Stored() const
{
    Files::NoteWriteError(m_path, 0);
}

void RegistryFile::FailBatch()
{
    // The exchange makes the rollback and reload happen once per batch. Outside a batch there is
    // nothing to take back.
    if (m_batchDepth > 0 && !std::exchange(m_batchFailed, true))
        TakeBack();
}

/// SQLite may have rolled the transaction back already, after a write that found the disk full: the writes after it
/// would then be stored one by one.
void RegistryFile::TakeBack()
{
    // A plain ROLLBACK ends the whole transaction and removes the savepoint, so no RELEASE may
    // follow it.
    if (m_sqlite->InTransaction())
        m_sqlite->Run("ROLLBACK");
    Load();
}

void RegistryFile::BeginBatch()
{
    // The depth is counted even without a database, to keep the calls paired. If the savepoint
    // cannot be set, the batch starts as failed and refuses its writes.
    if (m_batchDepth++ == 0 && m_sqlite)
        m_batchFailed = !m_sqlite->Run("SAVEPOINT batch");
}

bool RegistryFile::EndBatch(bool keep)
{
    // Giving up an inner batch takes back the outer ones' changes too, as they share one
    // savepoint.
    if (!keep && m_sqlite)
        FailBatch();
    if (--m_batchDepth > 0)
        return !m_batchFailed;
    // Clears the mark for the next batch; the rollback has already been done.
    if (std::exchange(m_batchFailed, false) || !m_sqlite)
        return false;
    // Releasing the outermost savepoint commits. If that fails, the changes already made to the
    // copy must be undone as well.
    if (m_sqlite->Run("RELEASE batch")) {
        Stored();
        return true;
    }
    TakeBack();
    return false;
}
