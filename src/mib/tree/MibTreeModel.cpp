/*
 * Reads the folders and files of a side of the tree from disk and hands back names, kinds and
 * nodes, without touching any item. What differs in naming between device types and compiled MIBs
 * is kept together in NamesOf(), which the folder functions share.
 */
#include "mib/tree/MibTreeModel.h"

#include "core/Paths.h"
#include "model/mibfiles/CompiledMibFile.h"

#include <platform/system/Files.h>
#include <zusnmp/Documents.h>
#include <zusnmp/MibFiles.h>

#include <QDir>
#include <QFileInfo>

namespace {

struct SideNames {
    const char* pattern;
    const char* modelFolder;
    const char* importText;
};

SideNames NamesOf(TreeSide side)
{
    if (side == TreeSide::DeviceTypes)
        return {"*.mir", "model device types", "Import Device Types"};
    return {"*.mic", "model compiled mibs", "Import Compiled MIBs"};
}

bool SameText(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

} // namespace

QString MibTreeModel::BaseDirectory() const
{
    return IsRequestSide() ? GetRequestsDir() : GetCompiledDir();
}

QStringList MibTreeModel::FilesOf(const QString& folder, TreeSide side)
{
    return Files::ListFiles(folder, NamesOf(side).pattern);
}

QStringList MibTreeModel::ModelSubfolders(const QString& folder, TreeSide side, bool belowTop)
{
    const QString modelFolder = NamesOf(side).modelFolder;
    QStringList shown = Files::ListFolders(folder);
    if (!belowTop)
        shown.removeIf([&](const QString& name) { return !SameText(name, modelFolder); });
    return shown;
}

bool MibTreeModel::IsModelFolder(const QString& folder, TreeSide side)
{
    return SameText(QDir(Files::ToNative(folder)).dirName(), NamesOf(side).modelFolder);
}

bool MibTreeModel::LiesInModelFolder(const QString& folder, TreeSide side)
{
    // Matches the name anywhere in the path: this is true for the model folder itself and for a
    // folder below it, while IsModelFolder() is true only for the first.
    return folder.contains(NamesOf(side).modelFolder, Qt::CaseInsensitive);
}

QString MibTreeModel::ImportText(TreeSide side)
{
    return NamesOf(side).importText;
}

QStringList MibTreeModel::DirectorySubfolders(const QString& folder)
{
    QStringList shown = Files::ListFolders(folder);
    // LoadDirectoryTree() descends without a limit of depth, so following a link to a folder above
    // would not end.
    shown.removeIf(
        [&](const QString& name) { return name.startsWith("__") || QFileInfo(CombinePath(folder, name)).isSymLink(); });
    return shown;
}

std::shared_ptr<CRootNode> MibTreeModel::ReadFileRoot(const QString& givenPath, TreeSide side)
{
    const QString path = Files::Resolve(givenPath);
    const bool deviceType = side == TreeSide::DeviceTypes;
    const zuStoragePtr file = deviceType ? OpenMir(path) : OpenMic(path);
    if (!file || !FindStorageByName(*file, deviceType ? QString() : MibTreeStorageName))
        return nullptr;

    auto root = ReadRootNode(*file, path);
    if (deviceType) {
        // From here on a device type has a top node for its subtypes even if the file gave none,
        // and that node is named after the file.
        if (!root->m_subtypes)
            root->m_subtypes = std::make_shared<LTreeNode>();
        root->m_subtypes->m_kind = ItemKind::SubtypeTop;
        root->m_subtypes->m_name = QFileInfo(path).completeBaseName();
    }
    return root;
}

ItemKind MibTreeModel::SavedDeviceTypeKind(const CRootNode& root)
{
    const QFileInfo file(root.m_path);
    // isWritable() is also false for a file that does not exist, so without exists() a device type
    // not yet on disk would show as locked.
    return root.m_locked || (file.exists() && !file.isWritable()) ? ItemKind::LockedDeviceType : ItemKind::DeviceType;
}

std::vector<CompiledMibEntry> MibTreeModel::ReadCompiledLevel(const zuStream& storage)
{
    std::vector<CompiledMibEntry> entries;
    for (const zuStreamPtr& element : storage.Children()) {
        if (auto entry = element->IsFolder() ? ReadMibEntry(*element) : std::nullopt) {
            const QString& name = element->Name();
            // The storage name is kept only for a further name, as otherwise the number is enough
            // to find the storage.
            entries.push_back({std::move(*entry), IsFurtherObjectName(name) ? name : QString()});
        }
    }
    return entries;
}
