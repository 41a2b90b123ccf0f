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

    const QString& LoadError() const { return m_loadError; }

    std::optional<Sqlite::Value> Get(const QString& key, const QString& name) const;
    bool Set(const QString& key, const QString& name, const Sqlite::Value& value);
    bool DeleteValue(const QString& key, const QString& name);
    bool DeleteKey(const QString& key);
    QStringList ValueNames(const QString& key) const;
    QStringList SubKeyNames(const QString& key) const;

    void BeginBatch();

    /// Stores the changes, or takes them all back when told to or when they cannot be stored.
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
    Key& MakeKey(const QString& path);
    bool DeleteRow(qint64 row);

    std::unique_ptr<Sqlite> m_sqlite; ///< Null when the file could not be read.
    std::map<QString, Key> m_keys;    ///< By their case-folded path.
    QString m_loadError;
};
