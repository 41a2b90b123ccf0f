/*
 * Builds tree items from the folders and files on disk and finds those items again by path. Model
 * folders are read one level at a time: LoadModelDirectory() inserts a level, and
 * ExpandModelFolder() reads the next when a folder has no children yet. A directory tree is
 * instead read whole by LoadDirectoryTree(), which sets a mode in the model that switches the
 * later reading off. Both ways insert files through InsertFileRoot(), which also gives unreadable
 * files an item. The searches by path share FindMatch() and differ in the base that folder paths
 * are joined to.
 */
#include "mib/tree/MibTreeLoader.h"

#include "core/Paths.h"
#include "mib/tree/MibTreeItem.h"
#include "mib/tree/MibTreeModel.h"
#include "mib/tree/MibTreePaths.h"

#include <platform/app/ZuCWinApp.h>
#include <platform/mibmodel/RootNode.h>
#include <platform/system/Files.h>
#include <zusnmp/AgentItems.h>

#include <QDir>
#include <QFileInfo>

using Item = MibTreeLoader::Item;

namespace {

/// A path stands for the file or folder that it spells, when there is one: on this file system "a.mir" and "A.MIR"
/// may be two files. Only a path that names nothing on disk finds one that differs in letter case.
class PathMatch {
public:
    explicit PathMatch(const QString& path)
        : m_path(QDir::cleanPath(Files::Resolve(path))),
          m_case(QFileInfo::exists(m_path) ? Qt::CaseSensitive : Qt::CaseInsensitive)
    {}

    bool operator()(const QString& other) const
    {
        return !other.isEmpty() && QDir::cleanPath(Files::ToNative(other)).compare(m_path, m_case) == 0;
    }

private:
    // Must stay declared before m_case, whose initial value is worked out from this member.
    QString m_path;
    Qt::CaseSensitivity m_case;
};

// Searches depth first, and the first match wins. Without a base, folders are walked through but
// never match themselves, so only file roots are found.
Item* FindMatch(const CMibTree& tree, const Item* start, const PathMatch& matches, const std::optional<QString>& base)
{
    for (Item* child : tree.Children(start)) {
        if (const auto* root = CMibTree::Data<CRootNode>(child); root && matches(root->m_path))
            return child;
        // The content of a file is not searched, only folders that group files.
        if (CMibTree::HasData(child) || !MibTreePaths::IsFolderItem(child))
            continue;
        if (base && matches(CombinePath(*base, MibTreePaths::GetDirectory(child))))
            return child;
        if (Item* found = FindMatch(tree, child, matches, base))
            return found;
    }
    return nullptr;
}

/// The same rule for one folder name among the items of a level.
Item* FolderNamed(const QList<Item*>& children, const QString& name)
{
    const auto folder = [](const Item* child) {
        return MibTreePaths::IsFolderItem(child) && !CMibTree::HasData(child);
    };
    // An exact match anywhere in the level comes before one that differs in case: with the items
    // "MIBS" and "mibs", the name "mibs" gives the second.
    for (const Qt::CaseSensitivity sensitivity : {Qt::CaseSensitive, Qt::CaseInsensitive}) {
        const auto found = std::ranges::find_if(children, [&](const Item* child) {
            return folder(child) && child->text(0).compare(name, sensitivity) == 0;
        });
        if (found != children.end())
            return *found;
    }
    return nullptr;
}

void ShowAsEmptyFolder(Item* folder)
{
    if (MibTreePaths::IsFolderItem(folder)) {
        CMibTree::ItemHasNoChildren(folder);
        CMibTree::SetKind(folder, ItemKind::OpenFolder);
    }
}

} // namespace

Item* MibTreeLoader::FindFileOrFolder(const Item* start, const QString& path, const std::optional<QString>& base) const
{
    return FindMatch(m_tree, start, PathMatch(path), base);
}

Item* MibTreeLoader::FindRequestFileRoot(const QString& path, const Item* start) const
{
    return FindFileOrFolder(start, path, std::nullopt);
}

Item* MibTreeLoader::FindDirectory(const Item* start, const QString& path) const
{
    return FindFileOrFolder(start, path, QString());
}

Item* MibTreeLoader::FindDirFileItem(const Item* start, const QString& path) const
{
    return FindFileOrFolder(start, path, m_model.BaseDirectory());
}

Item* MibTreeLoader::OpenDirectory(Item* parent, const QString& path)
{
    // Stays null for a path without names, so the result is then null and not the parent.
    Item* folder = nullptr;
    for (const QString& name : Files::ToNative(path).split(u'/', Qt::SkipEmptyParts)) {
        // The folder is read before its children are searched, as an unread one has none to find.
        // For a null parent nothing is read here.
        if (parent)
            ExpandModelFolder(parent);
        folder = FolderNamed(m_tree.Children(parent), name);
        if (!folder)
            return nullptr;
        parent = folder;
    }
    return folder;
}

void MibTreeLoader::SynchronizeOtherTree(const QString& oldPath, const QString& newPath)
{
    Item* folder = FindDirFileItem(nullptr, oldPath);
    if (!folder || !MibTreePaths::IsDirectory(folder))
        return;
    // The label is the last part of the new path, so that path must not end in a separator.
    folder->setText(0, Files::ToNative(newPath).section(u'/', -1));
    RepathFilesBelow(folder, oldPath, newPath);
}

void MibTreeLoader::RepathFilesBelow(const Item* item, const QString& oldPrefix, const QString& newPrefix)
{
    for (const Item* child : MibTreePaths::ChildrenOf(item)) {
        auto* root = CMibTree::Data<CRootNode>(child);
        // With the prefixes /m/old and /m/new2, the path /m/old/x.mir keeps what follows its first
        // 6 characters and becomes /m/new2/x.mir.
        if (root && root->m_path.startsWith(Files::ToNative(oldPrefix), Qt::CaseInsensitive))
            root->m_path = Files::ToNative(newPrefix) + root->m_path.mid(oldPrefix.size());
        else if (!CMibTree::HasData(child))
            RepathFilesBelow(child, oldPrefix, newPrefix);
    }
}

Item* MibTreeLoader::InsertFileRoot(Item* parent, ItemKind kind, const QString& path, std::shared_ptr<CRootNode> root)
{
    // A file that could not be read before, and now can, has its item replaced.
    const PathMatch sameFile(path);
    for (Item* child : m_tree.Children(parent)) {
        if (sameFile(CMibTree::UnreadableFile(child)))
            CMibTree::DeleteItem(child);
    }
    const QString title = QFileInfo(path).completeBaseName();
    // The place is looked up after the deletion above, so it does not count an item that is gone.
    Item* item = m_tree.Insert(kind, parent, title, m_tree.GetABCPosition(parent, title, false));
    // Without a root the item remembers its file, by which a later load of the same path finds and
    // replaces it.
    if (root)
        CMibTree::SetItemData(item, std::move(root));
    else
        CMibTreeItem::From(item)->m_unreadableFile = Files::Resolve(path);
    return item;
}

Item* MibTreeLoader::InsertDirectory(Item* parent, const QString& name)
{
    return m_tree.Insert(ItemKind::Folder, parent, name, m_tree.GetABCPosition(parent, name, true));
}

Item* MibTreeLoader::LoadMicFile(Item* parent, const QString& path)
{
    const auto root = MibTreeModel::ReadFileRoot(path, TreeSide::CompiledMibs);
    if (!root)
        return nullptr;
    return InsertFileRoot(parent, root->m_locked ? ItemKind::LockedCompiledMib : ItemKind::CompiledMib, root->m_path,
                          root);
}

Item* MibTreeLoader::LoadMirFile(Item* parent, const QString& path)
{
    const auto root = MibTreeModel::ReadFileRoot(path, TreeSide::DeviceTypes);
    // Unlike a compiled MIB, a device type also shows as locked when its file cannot be written;
    // SavedDeviceTypeKind() decides that.
    return root ? InsertFileRoot(parent, MibTreeModel::SavedDeviceTypeKind(*root), root->m_path, root) : nullptr;
}

bool MibTreeLoader::LoadFiles(Item* parent, const QString& folder, TreeSide side)
{
    const bool deviceTypes = side == TreeSide::DeviceTypes;
    bool any = false;
    for (const QString& name : MibTreeModel::FilesOf(folder, side)) {
        const QString path = CombinePath(folder, name);
        // A file that cannot be read keeps its place, so that the user learns of it when opening it.
        if ((deviceTypes ? LoadMirFile(parent, path) : LoadMicFile(parent, path)) != nullptr)
            any = true;
        else
            CMibTree::ItemHasChildren(
                InsertFileRoot(parent, deviceTypes ? ItemKind::DeviceType : ItemKind::CompiledMib, path, {}));
    }
    // Subfolders inserted before the files count as well, so a folder that holds only subfolders
    // is not shown as empty.
    if (parent && parent->childCount() == 0)
        ShowAsEmptyFolder(parent);
    return any;
}

bool MibTreeLoader::LoadMicDirectory(Item* parent, const QString& folder)
{
    return LoadFiles(parent, folder, TreeSide::CompiledMibs);
}

bool MibTreeLoader::LoadRequestDirectory(Item* parent, const QString& folder)
{
    return LoadFiles(parent, folder, TreeSide::DeviceTypes);
}

void MibTreeLoader::LoadModelDirectory(Item* parent, const QString& folder, TreeSide side)
{
    const bool belowTop = parent && MibTreeModel::LiesInModelFolder(folder, side);
    for (const QString& name : MibTreeModel::ModelSubfolders(folder, side, belowTop))
        InsertDirectory(parent, name);
    // At the top level the files of the folder are left out and only folders appear.
    if (!parent)
        return;
    LoadFiles(parent, folder, side);
    // The import item comes last: inserted before LoadFiles(), it would count as a child, and a
    // model folder without content would not be marked as empty.
    if (MibTreeModel::IsModelFolder(folder, side))
        CMibTree::ItemHasNoChildren(
            m_tree.Insert(ItemKind::Import, parent, MibTreeModel::ImportText(side), CMibTree::First));
}

void MibTreeLoader::LoadModelMicDirectory(Item* parent, const QString& folder)
{
    LoadModelDirectory(parent, folder, TreeSide::CompiledMibs);
}

void MibTreeLoader::LoadModelRequestDirectory(Item* parent, const QString& folder)
{
    LoadModelDirectory(parent, folder, TreeSide::DeviceTypes);
}

void MibTreeLoader::ExpandModelFolder(Item* folder)
{
    // A directory tree has been read whole.
    if (!m_model.IsDirectoryTree() && MibTreePaths::IsFolderItem(folder) && folder->childCount() == 0) {
        // The labels of the folders are their names on disk, so the labels down to this folder
        // give its path.
        const QString path = CombinePath(ZuCWinApp::GetDefSnmpPath(), MibTreePaths::GetFilePath(folder));
        LoadModelDirectory(folder, path, m_model.Side());
    }
}

QString MibTreeLoader::FolderOf(const Item* item, const QString& base) const
{
    const QString top = base.isEmpty() ? m_model.BaseDirectory() : base;
    const QString directory = MibTreePaths::GetDirectory(item);
    return directory.isEmpty() ? top : CombinePath(top, directory);
}

void MibTreeLoader::LoadDirectoryTree(Item* parent, const QString& base)
{
    m_model.SetDirectoryTree();
    const QString folder = FolderOf(parent, base);
    for (const QString& name : MibTreeModel::DirectorySubfolders(folder)) {
        // FolderOf() works out the path from the place in the tree, so the item is inserted before
        // its content is read.
        Item* item = InsertDirectory(parent, name);
        LoadDirectoryTree(item, base);
        CMibTree::ItemHasNoChildren(item);
    }
    Load1Directory(parent, base);
}

void MibTreeLoader::Load1Directory(Item* parent, const QString& base)
{
    m_model.SetDirectoryTree();
    const QString folder = FolderOf(parent, base);
    const ItemKind kind = m_model.IsRequestSide() ? ItemKind::DeviceType : ItemKind::CompiledMib;
    for (const QString& name : m_model.FilesIn(folder)) {
        const QString path = CombinePath(folder, name);
        // An unreadable file gives a null root here, and InsertFileRoot() then keeps its path in
        // the item.
        CMibTree::ItemHasNoChildren(
            InsertFileRoot(parent, kind, path, MibTreeModel::ReadFileRoot(path, m_model.Side())));
    }
}
