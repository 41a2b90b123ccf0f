#pragma once

#include <QStringList>

#include <optional>

/// The name of a key in the user's settings, through which its values are read and written. Keys are
/// separated by '\'; keys and value names are compared without regard to case. Safe from any thread.
///
/// A read of a missing value, or of one of another type, gives the fallback. A write creates the key
/// and is stored at once; its result says whether it was.
class RegistryKey {
public:
    explicit RegistryKey(QString path);

    /// A key below Software\Brenvatic\Tarvenor. The console's profile sections ("MIB", "General") are such keys.
    static RegistryKey Tarvenor(const QString& subKey);

    RegistryKey SubKey(const QString& name) const;

    int GetInt(const QString& name, int fallback = 0) const;
    QString GetString(const QString& name, const QString& fallback = {}) const;
    std::optional<QByteArray> GetBinary(const QString& name) const;

    bool SetInt(const QString& name, int value) const;
    bool SetString(const QString& name, const QString& value) const;
    bool SetBinary(const QString& name, const QByteArray& value) const;

    bool DeleteValue(const QString& name) const;

    /// Deletes the key with its values and all keys below it.
    bool Delete() const;

    /// In the order in which they were first written.
    QStringList ValueNames() const;

    /// In alphabetical order. A key exists while it, or one below it, has a value.
    QStringList SubKeyNames() const;

private:
    QString m_path;
};

namespace Registry {

/// Why the settings file could not be read, or cannot be written, or nothing. Such a file is left alone: all writes
/// fail.
QString LoadError();

/// The settings file, whose failed writes Files::WriteError() explains.
QString FilePath();

/// `message` with the reason why the last write of the settings failed, for a dialog.
QString WithWriteError(const QString& message);

/// Forgets what was read. The next access reads the settings file of the data folder anew.
void Close();

/// While it lives, writes are collected and then stored together, or none of them is: for a change of very many
/// values, or of values that belong together. Once a write has failed, the writes after it fail as well.
class Batch {
public:
    Batch();
    Batch(const Batch&) = delete;
    Batch& operator=(const Batch&) = delete;
    ~Batch();

    /// Ends the batch early, for a caller that needs to know whether it was stored: false when it was taken back.
    bool Commit();

private:
    bool m_open = true;
};

} // namespace Registry
