/*
 * Fills the tree from folders on disk and finds its items again by path. Model folders are read
 * one level at a time as they are opened, while a directory tree is read whole by recursion and
 * marked so in the model, which turns the later reading off. Both ways place their files through
 * InsertFileRoot, which also records a file that could not be read. The look-ups share
 * FindFileOrFolder and differ in the base they pass.
 */
#include <zusnmp/MibTree.h>

#include "core/Paths.h"
#include "mib/tree/MibTreeItem.h"
#include "mib/tree/MibTreeModel.h"
#include "mib/tree/MibTreePaths.h"

#include <platform/app/ZuCWinApp.h>
#include <platform/system/Files.h>

#include <QDir>
#include <QFileInfo>

using Item = CMibTree::Item;

namespace {

bool SamePath(const QString& a, const QString& b)
{
    // Both paths are cleaned and compared without case, so Types/../Mibs/a equals mibs/A.
    return QDir::cleanPath(Files::ToNative(a)).compare(QDir::cleanPath(Files::ToNative(b)), Qt::CaseInsensitive) == 0;
}

void ShowAsEmptyFolder(Item* folder)
{
    if (CMibTree::IsFolderItem(folder)) {
        CMibTree::ItemHasNoChildren(folder);
        CMibTree::SetKind(folder, ItemKind::OpenFolder);
    }
}

} // namespace

QString CMibTree::GetBaseDirectory() const
{
    return m_model->BaseDirectory();
}

ItemKind CMibTree::SavedDeviceTypeKind(const CRootNode& root)
{
    return MibTreeModel::SavedDeviceTypeKind(root);
}

// Searches depth first through loaded items only, so a file in a folder not opened yet is not
// found. Without a base only file roots can match; with one, a folder matches when the base joined
// with its directory gives the path.
Item* CMibTree::FindFileOrFolder(const Item* start, const QString& path, const std::optional<QString>& base) const
{
    for (Item* child : Children(start)) {
        if (const auto* root = Data<CRootNode>(child); root && SamePath(root->m_path, path))
            return child;
        // Only plain folders are entered; an item with data is not searched further.
        if (HasData(child) || !IsFolderItem(child))
            continue;
        if (base && SamePath(CombinePath(*base, GetDirectory(child)), path))
            return child;
        if (Item* found = FindFileOrFolder(child, path, base))
            return found;
    }
    return nullptr;
}

Item* CMibTree::FindRequestFileRoot(const QString& path, const Item* start) const
{
    return FindFileOrFolder(start, path, std::nullopt);
}

Item* CMibTree::FindDirectory(const Item* start, const QString& path) const
{
    // A base that is present but empty still lets folders match, unlike the nullopt of
    // FindRequestFileRoot.
    return FindFileOrFolder(start, path, QString());
}

Item* CMibTree::FindDirFileItem(const Item* start, const QString& path) const
{
    return FindFileOrFolder(start, path, GetBaseDirectory());
}

// Follows the path one name at a time, ignoring case. A name without a matching folder gives null,
// and so does a path without names.
Item* CMibTree::OpenDirectory(Item* parent, const QString& path)
{
    Item* folder = nullptr;
    for (const QString& name : Files::ToNative(path).split(u'/', Qt::SkipEmptyParts)) {
        // The folder may not have been read yet, so it is loaded before its children are listed.
        if (parent)
            ExpandModelFolder(parent);
        const QList<Item*> children = Children(parent);
        const auto found = std::ranges::find_if(children, [&](const Item* child) {
            return IsFolderItem(child) && !HasData(child) && child->text(0).compare(name, Qt::CaseInsensitive) == 0;
        });
        if (found == children.end())
            return nullptr;
        parent = folder = *found;
    }
    return folder;
}

void CMibTree::SynchronizeOtherTree(const QString& oldPath, const QString& newPath)
{
    Item* folder = FindDirFileItem(nullptr, oldPath);
    if (!folder || !IsDirectory(folder))
        return;
    // The folder is looked up by its old path before its text changes. Only the last part is
    // shown: Types/New gives New.
    folder->setText(0, Files::ToNative(newPath).section(u'/', -1));
    RepathFilesBelow(folder, oldPath, newPath);
}

void CMibTree::RepathFilesBelow(const Item* item, const QString& oldPrefix, const QString& newPrefix)
{
    for (const Item* child : MibTreePaths::ChildrenOf(item)) {
        auto* root = Data<CRootNode>(child);
        // The rest of the path is cut off by the length of oldPrefix, so the native form must be
        // equally long. With /m/Old and /m/New, /m/Old/a becomes /m/New/a.
        if (root && root->m_path.startsWith(Files::ToNative(oldPrefix), Qt::CaseInsensitive))
            root->m_path = Files::ToNative(newPrefix) + root->m_path.mid(oldPrefix.size());
        else if (!HasData(child))
            RepathFilesBelow(child, oldPrefix, newPrefix);
    }
}

QString CMibTree::UnreadableFile(const Item* item)
{
    const CMibTreeItem* own = CMibTreeItem::From(item);
    return own ? own->m_unreadableFile : QString();
}

Item* CMibTree::InsertFileRoot(Item* parent, ItemKind kind, const QString& path, std::shared_ptr<CRootNode> root)
{
    // A file that could not be read before, and now can, has its item replaced.
    for (Item* child : Children(parent)) {
        // Children gives a separate list, so deleting an item does not disturb the loop.
        if (SamePath(UnreadableFile(child), path))
            DeleteItem(child);
    }
    const QString title = QFileInfo(path).completeBaseName();
    // The position is worked out after the deletion, so it counts only the children that remain.
    Item* item = Insert(kind, parent, title, GetABCPosition(parent, title, false));
    // Without root data the item remembers the path instead, which is what LoadChildren tests
    // before it reports the error.
    if (root)
        SetItemData(item, std::move(root));
    else
        CMibTreeItem::From(item)->m_unreadableFile = Files::Resolve(path);
    return item;
}

Item* CMibTree::InsertDirectory(Item* parent, const QString& name)
{
    return Insert(ItemKind::Folder, parent, name, GetABCPosition(parent, name, true));
}

Item* CMibTree::LoadMicFile(Item* parent, const QString& path)
{
    const auto root = MibTreeModel::ReadFileRoot(path, TreeSide::CompiledMibs);
    // Nothing is inserted for an unreadable file; LoadFiles relies on the null to add its own
    // item.
    if (!root)
        return nullptr;
    return InsertFileRoot(parent, root->m_locked ? ItemKind::LockedCompiledMib : ItemKind::CompiledMib, root->m_path,
                          root);
}

Item* CMibTree::LoadMirFile(Item* parent, const QString& path)
{
    const auto root = MibTreeModel::ReadFileRoot(path, TreeSide::DeviceTypes);
    return root ? InsertFileRoot(parent, SavedDeviceTypeKind(*root), root->m_path, root) : nullptr;
}

// Returns whether at least one file was read; items for unreadable files do not count.
bool CMibTree::LoadFiles(Item* parent, const QString& folder, TreeSide side)
{
    const bool deviceTypes = side == TreeSide::DeviceTypes;
    bool any = false;
    for (const QString& name : MibTreeModel::FilesOf(folder, side)) {
        const QString path = CombinePath(folder, name);
        // A file that cannot be read keeps its place, so that the user learns of it when opening it.
        if ((deviceTypes ? LoadMirFile(parent, path) : LoadMicFile(parent, path)) != nullptr)
            any = true;
        else
            ItemHasChildren(
                InsertFileRoot(parent, deviceTypes ? ItemKind::DeviceType : ItemKind::CompiledMib, path, {}));
    }
    // A null parent means the top level, which has no folder item to change.
    if (parent && parent->childCount() == 0)
        ShowAsEmptyFolder(parent);
    return any;
}

bool CMibTree::LoadMicDirectory(Item* parent, const QString& folder)
{
    return LoadFiles(parent, folder, TreeSide::CompiledMibs);
}

bool CMibTree::LoadRequestDirectory(Item* parent, const QString& folder)
{
    return LoadFiles(parent, folder, TreeSide::DeviceTypes);
}

void CMibTree::LoadModelDirectory(Item* parent, const QString& folder, TreeSide side)
{
    const bool belowTop = parent && MibTreeModel::LiesInModelFolder(folder, side);
    for (const QString& name : MibTreeModel::ModelSubfolders(folder, side, belowTop))
        InsertDirectory(parent, name);
    // At the top level only folders are listed; files and the import item need a folder to stand
    // in.
    if (!parent)
        return;
    // Has to run before the import item is added, since it tests for a folder without children.
    LoadFiles(parent, folder, side);
    if (MibTreeModel::IsModelFolder(folder, side))
        ItemHasNoChildren(Insert(ItemKind::Import, parent, MibTreeModel::ImportText(side), First));
}

void CMibTree::LoadModelMicDirectory(Item* parent, const QString& folder)
{
    LoadModelDirectory(parent, folder, TreeSide::CompiledMibs);
}

void CMibTree::LoadModelRequestDirectory(Item* parent, const QString& folder)
{
    LoadModelDirectory(parent, folder, TreeSide::DeviceTypes);
}

// Having no children stands for not read yet, so a folder that proved empty is read again on the
// next call.
void CMibTree::ExpandModelFolder(Item* folder)
{
    // A directory tree has been read whole.
    if (!m_model->IsDirectoryTree() && IsFolderItem(folder) && folder->childCount() == 0)
        LoadModelDirectory(folder, CombinePath(ZuCWinApp::GetDefSnmpPath(), MibTreePaths::GetFilePath(folder)), Side());
}

// An item without a directory of its own stands for the top folder itself.
QString CMibTree::FolderOf(const Item* item, const QString& base) const
{
    const QString top = base.isEmpty() ? GetBaseDirectory() : base;
    const QString directory = GetDirectory(item);
    return directory.isEmpty() ? top : CombinePath(top, directory);
}

void CMibTree::LoadDirectoryTree(Item* parent, const QString& base)
{
    m_model->SetDirectoryTree();
    const QString folder = FolderOf(parent, base);
    for (const QString& name : MibTreeModel::DirectorySubfolders(folder)) {
        // The item must be in place before the recursion, because FolderOf derives the path on
        // disk from the item's place in the tree.
        Item* item = InsertDirectory(parent, name);
        LoadDirectoryTree(item, base);
        // All below has been read by now, so the mark may depend on the children really there.
        ItemHasNoChildren(item);
    }
    Load1Directory(parent, base);
}

void CMibTree::Load1Directory(Item* parent, const QString& base)
{
    m_model->SetDirectoryTree();
    const QString folder = FolderOf(parent, base);
    // The kind follows from the side alone, so a locked file looks like any other here.
    const ItemKind kind = IsRequestSide() ? ItemKind::DeviceType : ItemKind::CompiledMib;
    for (const QString& name : m_model->FilesIn(folder)) {
        const QString path = CombinePath(folder, name);
        // A file that could not be read passes null root data and gets its place all the same.
        ItemHasNoChildren(InsertFileRoot(parent, kind, path, MibTreeModel::ReadFileRoot(path, Side())));
    }
}
