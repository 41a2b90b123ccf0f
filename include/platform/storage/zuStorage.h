#pragma once

#include <platform/storage/zuStream.h>

class zuStorage;
using zuStoragePtr = std::unique_ptr<zuStorage>;

enum class StorageMode { Read, ReadWrite };

/// A file of named streams and folders, and at the same time its top folder.
///
/// Nothing reaches the file before Commit(), which is atomic; what was not committed when the storage and
/// its elements are gone is dropped. Readers may have the file open meanwhile and see the last commit.
class zuStorage : public zuStream {
public:
    /// Null when the file is missing, is not a storage, or cannot be written and `mode` asks for that.
    static zuStoragePtr Open(const QString& path, StorageMode mode = StorageMode::Read);

    /// A new, empty storage, which takes the place of any file at `path` with its first Commit().
    static zuStoragePtr Create(const QString& path);

    /// Create() for a writer of many files in one folder, which has removed what killed writers left there
    /// (Files::RemoveStaleNewFiles) and spells `path` as on disk: the folder is not read again for each file.
    /// Its files can be made again, so its Commit() does not wait for the disk: a reader still finds the file whole
    /// or not at all, but after a crash of the system the file may be missing or unreadable.
    static zuStoragePtr CreateInSweptFolder(const QString& path);

    /// Stores all changes, also those of elements that are still open. False if any of them failed; the file
    /// is then as it was.
    [[nodiscard]] bool Commit();

    /// Whether some look-up so far failed because the file is damaged, rather than finding nothing.
    bool IsDamaged() const;

    /// While the result lives, reads see one state of the file and are several times faster, and other
    /// writers must wait. For reading much in one go.
    [[nodiscard]] std::shared_ptr<void> LockForReading() const;

private:
    using zuStream::zuStream;
    static zuStoragePtr TopOf(std::shared_ptr<StorageDatabase> database);
};
