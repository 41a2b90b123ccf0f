#pragma once
// The requests of a tree's device types: loaded from the file as the user opens them, written back whole, and kept
// in step with the expressions that charts and forms use.

#include <QStringList>

class CMibTree;
class MibTreeLoader;
class MibTreeModel;
class QString;
class QTreeWidgetItem;
class zuStream;

/// What was loaded once is not read again, also when the user has emptied it since.
class RequestBranch {
public:
    using Item = QTreeWidgetItem;

    RequestBranch(CMibTree& tree, const MibTreeModel& model, MibTreeLoader& loader)
        : m_tree(tree), m_model(model), m_loader(loader)
    {}
    RequestBranch(const RequestBranch&) = delete;
    RequestBranch& operator=(const RequestBranch&) = delete;

    /// Loads all that is unread and writes the root's file. False leaves the file as it was; that includes
    /// the case that FindDamagedRequest() finds something.
    [[nodiscard]] bool SaveRequestsToFile(Item* root);

    /// A loaded request, at or below the item, of which only a remnant could be read.
    static Item* FindDamagedRequest(Item* item);

    /// Loads the top-level folders below a root that has none, or the content of a model folder.
    bool ExpandRequests(Item* item);

    /// These two load a top-level folder, and all of a file.
    bool LoadSubRequests(Item* folder);
    bool LoadAllRequests(Item* root);

    /// Loads the record and the objects of a request. False when they are not in the file.
    bool LoadRequest(Item* request);

    /// GetRequestByPath(), loading on the way and selecting the result. With `create`, missing folders and a last
    /// expression are inserted.
    Item* WalkRequestPath(Item* item, const QString& path, bool create);

    /// These rebuild the expression items below a request.
    void SyncExprNodes(Item* chart);
    void SyncFormExprNodes(Item* form);

private:
    bool ExpandRequests(Item* root, const QString& path);
    void LoadRequests(Item* item, const zuStream& storage);
    void LoadRequestStorage(Item* parent, const zuStream& storage);
    void LoadRequestStream(Item* request, zuStream& stream);
    static void SyncExpressionItems(Item* request, QStringList names);

    CMibTree& m_tree;
    const MibTreeModel& m_model;
    MibTreeLoader& m_loader;
};
