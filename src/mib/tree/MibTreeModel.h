#pragma once

#include "model/mibfiles/CompiledMibFile.h"

#include <zusnmp/MibTree.h>

#include <QStringList>

#include <memory>
#include <utility>
#include <vector>

/// An object of a compiled MIB, and the name of its storage when that is a further name of its OID.
struct CompiledMibEntry : MibEntry {
    QString furtherName;
};

/// What a tree knows apart from its items: the side it lists, its mode, and the reading of its folders and files
/// from disk. The view turns what this reads into items.
class MibTreeModel {
public:
    TreeSide Side() const { return m_side; }
    void SetSide(TreeSide side) { m_side = side; }
    bool IsRequestSide() const { return m_side == TreeSide::DeviceTypes; }

    bool IsDeviceTree() const { return m_deviceTree; }
    void SetDeviceTree(bool deviceTree) { m_deviceTree = deviceTree; }

    /// A directory tree is read whole, for a chooser, so its folders are never read again on expansion.
    bool IsDirectoryTree() const { return m_directoryTree; }
    void SetDirectoryTree() { m_directoryTree = true; }

    /// True once after each ForgetLogs(): the tree shows the event history in one place only.
    bool TakeLogsPlace() { return !std::exchange(m_logsInserted, true); }
    void ForgetLogs() { m_logsInserted = false; }

    /// The folder of this side's files.
    QString BaseDirectory() const;

    /// The names of this side's files in a folder.
    QStringList FilesIn(const QString& folder) const { return FilesOf(folder, m_side); }
    static QStringList FilesOf(const QString& folder, TreeSide side);

    /// The subfolders a model folder shows: all of them within the model folder, above it only the model folder.
    static QStringList ModelSubfolders(const QString& folder, TreeSide side, bool belowTop);

    /// Whether the folder is the model folder of the side itself, which offers an import.
    static bool IsModelFolder(const QString& folder, TreeSide side);
    static bool LiesInModelFolder(const QString& folder, TreeSide side);
    static QString ImportText(TreeSide side);

    /// The subfolders a directory tree shows: no hidden ones, and no links, which may lead back above them.
    static QStringList DirectorySubfolders(const QString& folder);

    /// Null unless the file opens and holds the tree of its side.
    static std::shared_ptr<CRootNode> ReadFileRoot(const QString& path, TreeSide side);

    static ItemKind SavedDeviceTypeKind(const CRootNode& root);

    /// The objects of one level of a compiled MIB that have a readable record, in the order of the file.
    static std::vector<CompiledMibEntry> ReadCompiledLevel(const zuStream& storage);

private:
    TreeSide m_side = TreeSide::CompiledMibs;
    bool m_deviceTree = false;
    bool m_directoryTree = false;
    bool m_logsInserted = false;
};
