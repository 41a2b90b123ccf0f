/*
 * Opens and creates compound files, and finds a storage's direct children by kind and name, an
 * empty name matching the first child of the wanted kind.
 */
#include <zusnmp/Documents.h>

namespace {

// The result is a plain pointer to a child that the storage goes on owning, so it must not be
// deleted or kept longer than the storage.
const CompoundElement* FindChild(const CompoundElement& storage, const QString& name, bool isStorage)
{
    for (const auto& child : storage.Children()) {
        if (child->IsStorage() == isStorage && (name.isEmpty() || child->Name() == name))
            return child.get();
    }
    return nullptr;
}

} // namespace

std::unique_ptr<CompoundFile> OpenDoc(const QString& path)
{
    return CompoundFile::Open(path);
}

std::unique_ptr<CompoundFile> CreateDoc(const QString& path)
{
    return std::make_unique<CompoundFile>(path);
}

const CompoundElement* OpenTreeRootStorage(const CompoundElement& storage, const QString& name)
{
    return FindChild(storage, name, true);
}

const CompoundElement* OpenTreeRootStream(const CompoundElement& storage, const QString& name)
{
    return FindChild(storage, name, false);
}

zuStreamPtr FindStorageByName(const zuStream& storage, const QString& name)
{
    for (zuStreamPtr& child : storage.Children()) {
        // The match is moved, not copied, out of the sequence that Children() gives.
        if (child->IsFolder() && (name.isEmpty() || child->Name() == name))
            return std::move(child);
    }
    return nullptr;
}
