/*
 * Opens or creates a database and hands out its top folder as an element at depth 0, which shares
 * ownership of the database. A database that could not be had becomes a null pointer.
 */
#include <platform/storage/zuStorage.h>

#include "storage/StorageDatabase.h"

#include <platform/system/Files.h>

zuStoragePtr zuStorage::TopOf(std::shared_ptr<StorageDatabase> database)
{
    if (!database)
        return nullptr;
    StorageElement top{StorageDatabase::TopId, ElementKind::Folder, {}, std::nullopt};
    return zuStoragePtr(new zuStorage(std::move(database), std::move(top), 0));
}

zuStoragePtr zuStorage::Open(const QString& path, StorageMode mode)
{
    return TopOf(StorageDatabase::Open(path, mode));
}

zuStoragePtr zuStorage::Create(const QString& path)
{
    return TopOf(StorageDatabase::Create(Files::Resolve(path), StorageDatabase::Durability::Synced));
}

zuStoragePtr zuStorage::CreateInSweptFolder(const QString& path)
{
    return TopOf(StorageDatabase::Create(path, StorageDatabase::Durability::Unsynced));
}

bool zuStorage::Commit()
{
    return m_database->Commit();
}

bool zuStorage::IsDamaged() const
{
    return m_database->IsDamaged();
}

std::shared_ptr<void> zuStorage::LockForReading() const
{
    // A shared_ptr calls its deleter even for a null pointer, so the reading ends when the last
    // copy goes. The captured database lives until then.
    m_database->BeginReading();
    return {nullptr, [database = m_database](void*) { database->EndReading(); }};
}
