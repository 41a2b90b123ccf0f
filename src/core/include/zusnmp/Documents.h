#pragma once

#include <platform/storage/CompoundFile.h>
#include <platform/storage/zuStream.h>
#include <zusnmp/Export.h>

/// The OLE compound file at `path`, or null.
ZUSNMP_EXPORT std::unique_ptr<CompoundFile> OpenDoc(const QString& path);

/// An empty compound file, which replaces the one at `path` when it is committed.
std::unique_ptr<CompoundFile> CreateDoc(const QString& path);

// Each of these finds the child of its kind that has exactly that name, or the first one when the name is empty.
const CompoundElement* OpenTreeRootStorage(const CompoundElement& storage, const QString& name = {});
const CompoundElement* OpenTreeRootStream(const CompoundElement& storage, const QString& name = {});
zuStreamPtr FindStorageByName(const zuStream& storage, const QString& name = {});
