#pragma once

#include "storage/Sqlite.h"

#include <QStringList>

#include <map>
#include <optional>

/// The settings file, read whole when it is opened; only one console at a time uses a data folder. Each
/// change is one small write. Not thread-safe.
class RegistryFile {
public:
    explicit RegistryFile(const QString& path);

    /// Why the file could not be read or cannot be written, or nothing.
    const QString& LoadError() const { return m_loadError; }

    std::optional<Sqlite::Value> Get(const QString& key, const QString& name) const;
    bool Set(const QString& key, const QString& name, const Sqlite::Value& value);
    bool DeleteValue(const QString& key, const QString& name);
    bool DeleteKey(const QString& key);
    QStringList ValueNames(const QString& key) const;
    QStringList SubKeyNames(const QString& key) const;

    /// Until the matching EndBatch(), the writes are stored together or not at all. Batches may be nested: the
    /// outermost one stores them. After the first write that fails, all are taken back and none is made any more.
    void BeginBatch();

    /// Stores the changes, or takes them all back when told to or when one of them failed; false then. An inner
    /// batch tells whether the outermost one may still store them.
    bool EndBatch(bool keep = true);

private:
    struct NamedValue {
        qint64 row;
        QString name;
        Sqlite::Value value;
    };
    struct Key {
        QString path;
        std::vector<NamedValue> values;
    };

    bool Load();
    void CheckWritable(const QString& path);
    Key& MakeKey(const QString& path);
    bool Write(const char* sql, std::initializer_list<Sqlite::Value> parameters);
    void Stored() const;
    void FailBatch();
    void TakeBack();

    QString m_path;
    std::unique_ptr<Sqlite> m_sqlite; ///< Null when the file could not be read.
    std::map<QString, Key> m_keys;    ///< By their case-folded path.
    QString m_loadError;
    bool m_writable = false;
    int m_batchDepth = 0;
    bool m_batchFailed = false;
};
