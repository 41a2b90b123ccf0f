#pragma once
// The folders and files of a tree's side: what the model reads from disk becomes items of folders and file roots.
// Paths may use either separator.

#include <zusnmp/MibTree.h>

#include <optional>

class MibTreeModel;

class MibTreeLoader {
public:
    using Item = QTreeWidgetItem;

    MibTreeLoader(CMibTree& tree, MibTreeModel& model) : m_tree(tree), m_model(model) {}
    MibTreeLoader(const MibTreeLoader&) = delete;
    MibTreeLoader& operator=(const MibTreeLoader&) = delete;

    /// The folder with that directory, or the file root with that path.
    Item* FindDirectory(const Item* start, const QString& path) const;

    /// The same with the absolute path of a folder.
    Item* FindDirFileItem(const Item* start, const QString& path) const;

    Item* FindRequestFileRoot(const QString& path, const Item* start) const;

    /// Follows a path of folder names, reading model folders on the way.
    Item* OpenDirectory(Item* parent, const QString& path);

    /// Follows a folder that was renamed on disk.
    void SynchronizeOtherTree(const QString& oldPath, const QString& newPath);
    static void RepathFilesBelow(const Item* item, const QString& oldPrefix, const QString& newPrefix);

    /// These insert the root of a file at its alphabetical place. Null when the file does not open.
    Item* LoadMicFile(Item* parent, const QString& path);
    Item* LoadMirFile(Item* parent, const QString& path);

    /// These insert the files of a folder, and an item without data for each that cannot be read. False when none
    /// could be read.
    bool LoadMicDirectory(Item* parent, const QString& folder);
    bool LoadRequestDirectory(Item* parent, const QString& folder);

    /// One level of the model folders: at the top level only the model folder itself.
    void LoadModelMicDirectory(Item* parent, const QString& folder);
    void LoadModelRequestDirectory(Item* parent, const QString& folder);

    /// Reads the content of a model folder that has none yet.
    void ExpandModelFolder(Item* folder);

    /// For choosers: all folders with this side's files, which cannot be expanded. No base means the side's folder.
    void LoadDirectoryTree(Item* parent, const QString& base = {});
    void Load1Directory(Item* parent, const QString& base = {});

private:
    Item* FindFileOrFolder(const Item* start, const QString& path, const std::optional<QString>& base) const;
    Item* InsertFileRoot(Item* parent, ItemKind kind, const QString& path, std::shared_ptr<CRootNode> root);
    Item* InsertDirectory(Item* parent, const QString& name);
    bool LoadFiles(Item* parent, const QString& folder, TreeSide side);
    void LoadModelDirectory(Item* parent, const QString& folder, TreeSide side);
    QString FolderOf(const Item* item, const QString& base) const;

    CMibTree& m_tree;
    MibTreeModel& m_model;
};
