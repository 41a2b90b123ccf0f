#pragma once

#include "model/mibfiles/StoragePlace.h"

#include <platform/mibmodel/LTreeNode.h>
#include <platform/mibmodel/MibNode.h>
#include <platform/mibmodel/RootNode.h>

#include <QStringList>

#include <atomic>
#include <functional>
#include <optional>

// The compiled-MIB file. Its storages mirror the OID tree, so that a branch is read without the rest: each holds
// its own record in a first stream, and then a storage for each child. All of this may run on any thread.

inline const QString MibTreeStorageName = QStringLiteral("MIB Tree");
inline const QString MibRecordStreamName = QStringLiteral(".");
inline const QString TrapRecordStreamName = QStringLiteral("r"); ///< A trap's storage has it before the number.
inline const QString ConventionsStorageName = QStringLiteral("Textual Conventions");
inline const QString ModulesStreamName = QStringLiteral("MIB Modules");

struct SaveControl {
    const std::atomic<bool>* cancel = nullptr;
    std::function<void(int percent)> progress; ///< Called when the percentage changes.
    /// Called once the whole tree is written, before the file is committed; the tree is not read after that. False
    /// leaves the file as it was, and the save fails.
    std::function<bool()> written;
};

/// Writes the tree below `root`, whose name is the title and whose CRootNode, if any, gives the textual conventions
/// and the modules. Nodes hold a CMibNode, a CTrapNode or, for a named folder, nothing. An object whose OID text is
/// set, and is not just its place in the tree, stands for a chain of placeholders. Siblings with one sub-identifier
/// are further names of one OID, each with its own subtree. A save that fails or is cancelled gives false and leaves
/// an earlier file whole.
[[nodiscard]] bool WriteCompiledMib(const LTreeNode& root, const QString& path, const SaveControl& control = {});
/// The same, for a tree that is not needed afterwards: each subtree goes as soon as it is written.
[[nodiscard]] bool WriteCompiledMib(std::unique_ptr<LTreeNode> root, const QString& path,
                                    const SaveControl& control = {});

/// The whole file as WriteCompiledMib() takes it, or null.
std::unique_ptr<LTreeNode> ReadCompiledMib(const QString& path);

/// What a storage below "MIB Tree" stands for.
struct MibEntry {
    ItemKind kind; ///< Folder or MibObject for an object with or without children; Trap; Form.
    QString text;
    std::shared_ptr<CItemData> data; ///< Null for a named folder.
};

/// Whether a storage of that name holds a further object of a sub-identifier that an earlier sibling has ("09").
bool IsFurtherObjectName(const QString& storageName);

/// Nothing for a storage without a readable record.
std::optional<MibEntry> ReadMibEntry(const zuStream& storage);

/// The same for a caller that has the storage's children at hand.
std::optional<MibEntry> ReadMibEntry(const zuStream& storage, const std::vector<zuStreamPtr>& elements);

/// The placeholders that an object with a dotted OID text and label stands for, from the top down.
std::vector<CMibNode> SplitChain(const CMibNode& chain);

/// The one object, "1.3.6.1 - iso.org.dod.internet", that stands for the single placeholders with which a tree begins.
std::optional<CMibNode> ReadLeadingChain(const zuStream& mibTree);

/// The root of an open file, with its path and settings.
std::shared_ptr<CRootNode> ReadRootNode(const zuStream& file, const QString& path);

CTextualConventionArray LoadTCs(const zuStream& file);
QStringList LoadMibModules(const zuStream& file);

/// Opens "/…/Name.mic/1.3.6.1/2/1" (CMibTree::GetItemPath()); the file alone gives its "MIB Tree".
StoragePlace GetStorageByPath(const QString& path, StorageMode mode = StorageMode::Read);
