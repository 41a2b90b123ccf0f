/*
 * Copies branches of compiled MIBs between files by way of one temporary file. The constructor
 * records a skeleton of the objects with their ancestors, and the place of each branch.
 * CopySelectedBranch() writes the skeleton and fills it with what lies below the branches.
 * SaveAs() then renames the result, while MergeInto() copies from it into an existing file.
 * DeleteBranch() works directly on the MIB's own file.
 */
#include "editor/mib/BranchCopy.h"

#include "core/Paths.h"
#include "model/mibfiles/CompiledMibFile.h"

#include <platform/mibmodel/TrapNode.h>
#include <platform/system/Files.h>
#include <zusnmp/MibTree.h>

#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>

#include <algorithm>

namespace {

// The name is fixed, so only one copy may be under way at a time.
QString TemporaryPath()
{
    return Files::Resolve(CombinePath(GetCompiledDir(), "~~TMP~~.mic"));
}

/// Adds the item's object below those of its ancestors.
LTreeNode& AddWithAncestors(LTreeNode& root, const QTreeWidgetItem* item)
{
    // The recursion climbs to the first item that is not a MIB object and adds nodes on the way
    // back. For an item B below A, the result is root, A, B, and B's node is returned.
    if (!CMibTree::IsMibObject(item))
        return root;
    return AddWithAncestors(root, item->parent()).AddChild(ItemKind::Folder, {}, CMibTree::GetItemData(item));
}

bool CopyInto(zuStream& parent, const zuStream& storage)
{
    const zuStreamPtr copy = parent.CreateFolder(storage.Name());
    return copy && copy->CopyFolder(storage);
}

/// Copies all that lies below an object, but not its own record.
bool CopyTree(const zuStream& source, zuStream& target)
{
    // Entries that are not folders are skipped and count as success, because the skeleton has
    // already supplied the object's record.
    return std::ranges::all_of(
        source.Children(), [&](const zuStreamPtr& child) { return !child->IsFolder() || CopyInto(target, *child); });
}

/// The ancestors that the target has keep their records: those of the source may be mere placeholders.
bool MergeBranch(const zuStream& source, zuStream& target, const QStringList& subIds)
{
    if (subIds.isEmpty())
        return target.CopyFolder(source);
    const zuStreamPtr from = source.OpenStream(subIds.front());
    if (!from)
        return false;
    const zuStreamPtr to = target.OpenStream(subIds.front());
    return to ? MergeBranch(*from, *to, subIds.mid(1)) : CopyInto(target, *from);
}

// Finds the trap by its kind and formatted text and removes the first match. Returns false if
// there is none.
bool RemoveTrap(const zuStream& parent, const CTrapNode& trap)
{
    for (const zuStreamPtr& child : parent.Children()) {
        const auto entry = child->IsFolder() ? ReadMibEntry(*child) : std::nullopt;
        if (entry && entry->kind == ItemKind::Trap && entry->text == trap.Format())
            return child->Remove();
    }
    return false;
}

} // namespace

BranchCopy::BranchCopy(const QList<QTreeWidgetItem*>& branches)
{
    // The list must not be empty, and the parent of its first item serves for all of them.
    LTreeNode& parent = AddWithAncestors(m_skeleton, branches.front()->parent());
    for (const QTreeWidgetItem* item : branches) {
        parent.AddChild(ItemKind::Folder, {}, CMibTree::GetItemData(item));
        // The path "1.3.6" becomes the sub-identifiers 1, 3 and 6, which name nested storages.
        m_branches.append({CMibTree::GetItemPath(item), CMibTree::GetMibPath(item).split('.')});
    }
}

bool BranchCopy::CopySelectedBranch()
{
    const QString path = TemporaryPath();
    // The skeleton must be written first, since it creates the storages that are opened below as
    // targets, such as "/1/3/6" in the temporary file.
    return WriteCompiledMib(m_skeleton, path) && std::ranges::all_of(m_branches, [&](const Branch& branch) {
               const StoragePlace source = GetStorageByPath(branch.source);
               const StoragePlace target =
                   GetStorageByPath(path + '/' + branch.subIds.join('/'), StorageMode::ReadWrite);
               if (!source || !target)
                   return false;
               const auto reading = source.file->LockForReading();
               // Damage is checked after reading but before Commit(), so that a copy from a
               // damaged file is not committed.
               return CopyTree(*source.storage, *target.storage) && !source.file->IsDamaged() && target.file->Commit();
           });
}

bool BranchCopy::SaveAs(const QString& path)
{
    const auto cleanUp = qScopeGuard(&DeleteTemporaryFile);
    // Set before copying, because CopySelectedBranch() writes the skeleton to disk. "a.b.mic"
    // gives the name "a.b".
    m_skeleton.m_name = QFileInfo(path).completeBaseName();
    return CopySelectedBranch() && Files::Rename(TemporaryPath(), path);
}

bool BranchCopy::MergeInto(const QString& path)
{
    // Declared first so that it runs last, after the two storage places below are destroyed.
    const auto cleanUp = qScopeGuard(&DeleteTemporaryFile);
    if (!CopySelectedBranch())
        return false;
    const StoragePlace source = GetStorageByPath(TemporaryPath());
    const StoragePlace target = GetStorageByPath(path, StorageMode::ReadWrite);
    const auto merge = [&](const Branch& branch) {
        return MergeBranch(*source.storage, *target.storage, branch.subIds);
    };
    // One Commit() follows all merges, so a branch that fails leaves the earlier ones uncommitted
    // too.
    return source && target && std::ranges::all_of(m_branches, merge) && target.file->Commit();
}

bool BranchCopy::IsOldLayout(const QString& path)
{
    // Looks only at the top level, where a name such as "1.3.6" reveals the old layout and "1"
    // does not.
    const StoragePlace tree = GetStorageByPath(path);
    return tree && std::ranges::any_of(tree.storage->Children(), [](const zuStreamPtr& child) {
               return child->IsFolder() && child->Name().contains('.');
           });
}

void BranchCopy::DeleteTemporaryFile()
{
    QFile::remove(TemporaryPath());
}

bool DeleteBranch(const QTreeWidgetItem* item)
{
    // A trap has no path of its own; it is looked for below its parent.
    const auto* trap = CMibTree::Data<CTrapNode>(item);
    if (!trap && !CMibTree::IsMibObject(item))
        return false;
    const StoragePlace place =
        GetStorageByPath(CMibTree::GetItemPath(trap ? item->parent() : item), StorageMode::ReadWrite);
    // Commit() is reached only if the removal succeeded.
    return place && (trap ? RemoveTrap(*place.storage, *trap) : place.storage->Remove()) && place.file->Commit();
}
