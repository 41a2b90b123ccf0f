#pragma once

#include <platform/mibmodel/ItemData.h>
#include <platform/mibmodel/ItemKind.h>
#include <zusnmp/AgentItems.h>
#include <zusnmp/Export.h>

#include <QTreeWidget>

#include <memory>

class CFormNode;
class CMibNode;
class CompiledMibBranch;
class CRootNode;
class CTrapNode;
class LTreeNode;
class MibTreeLoader;
class MibTreeModel;
class RequestBranch;

/// What a tree lists. The two sides have their own folder and their own kind of file.
enum class TreeSide { CompiledMibs, DeviceTypes };

/// The top-level folder of a device type in which an item lies.
enum class RequestType { None = -1, List = 0, Table = 1, Chart = 2, Trap = 3, Form = 4, Expression = 5 };

/// The tree of compiled MIBs, device types, their folders and walk results. Files are read one level at a time.
///
/// Every item has a kind, which is also its image, and may share a data object; items are made by Insert(), or by the
/// tree's loader and branches as they read its files. A null parent means the top level. Predicates and look-ups
/// accept a null item. A folder shows its open image while it is expanded; what to load and to discard then is the
/// owner's decision (LoadChildren()).
class ZUSNMP_EXPORT CMibTree : public QTreeWidget {
    Q_OBJECT

public:
    using Item = QTreeWidgetItem;

    /// Positions among siblings; any index will do as well.
    static constexpr int First = 0;
    static constexpr int Last = -1;

    explicit CMibTree(QWidget* parent = nullptr);
    ~CMibTree() override;

    // Modes, to be set before the tree is filled.

    TreeSide Side() const;
    void SetSide(TreeSide side);
    bool IsRequestSide() const;

    /// In a device tree, devices count as file roots, and the content of a request is read when it is opened.
    void SetDeviceTree(bool deviceTree);

    QIcon GetImage(ItemKind kind) const;

    // Items.

    /// The item shows an expand button. An item that stands for a file or a folder is filled by LoadChildren().
    Item* Insert(ItemKind kind, Item* parent, const QString& text, int position = Last);

    /// The text comes from the object. Only an item of the kind Folder shows an expand button.
    Item* Insert(ItemKind kind, Item* parent, std::shared_ptr<CMibNode> node, int position = Last);
    Item* Insert(ItemKind kind, Item* parent, std::shared_ptr<CTrapNode> trap, int position = Last);
    Item* Insert(ItemKind kind, Item* parent, std::shared_ptr<CFormNode> form, int position = Last);

    /// The position that keeps the children in order: folders and MIB objects first, numbers by their value.
    int GetABCPosition(const Item* parent, const QString& name, bool isFolder) const;

    /// `base`, or `base` and the first number from 1 on with which no child has that name.
    QString GetUniqueName(const Item* parent, const QString& base) const;

    /// Adds the event history below the item, unless the tree has had it.
    void InsertLogs(Item* item);

    /// Copies the folders and requests below an item of any tree. With `withData` the copies share the data.
    void LoadRequestSubtree(const Item* source, Item* target, bool withData);

    static void DeleteItem(Item* item);
    static void RemoveAllChidren(Item* item);
    virtual void ClearTree();

    /// Discards what was loaded below a file root or a directory, which LoadChildren() can then read again.
    void ClearCollapsingSubtree(Item* item);

    static ItemKind GetKind(const Item* item);
    static void SetKind(Item* item, ItemKind kind);
    static std::shared_ptr<CItemData> GetItemData(const Item* item);
    static void SetItemData(Item* item, std::shared_ptr<CItemData> data);
    static bool HasData(const Item* item) { return GetItemData(item) != nullptr; }

    /// Null when the item has no data of that class.
    template <typename T>
    static T* Data(const Item* item)
    {
        return dynamic_cast<T*>(GetItemData(item).get());
    }

    /// Makes the item show a node, whose data is then the item's. The node must outlive the item.
    static void SetTreeNode(Item* item, LTreeNode* node);
    static LTreeNode* GetTreeNode(const Item* item);

    /// The item and all that is loaded below it, as nodes that share the items' data. A worker may use them.
    static std::unique_ptr<LTreeNode> ToTreeNodes(const Item* item);

    /// Whether the item shows an expand button while it has no children.
    static void ItemHasChildren(Item* item);
    static void ItemHasNoChildren(Item* item);
    static bool HasItemChildren(const Item* item);

    /// The children of an item, or the top-level items.
    QList<Item*> Children(const Item* parent) const;

    // Predicates, look-ups and paths. Those that need no tree are MibTreePaths', which this layer calls; the tree
    // answers for those that the layers above call by these names.

    static bool IsKind(const Item* item, ItemKind kind) { return item && GetKind(item) == kind; }
    static bool IsFolderItem(const Item* item);
    static bool IsFinalItem(const Item* item) { return IsKind(item, ItemKind::MibObject); }
    static bool IsRequestRoot(const Item* item);
    static bool IsListRequestRoot(const Item* item) { return IsKind(item, ItemKind::ListsFolder); }
    static bool IsTableRequestRoot(const Item* item) { return IsKind(item, ItemKind::TablesFolder); }
    static bool IsChartRequestRoot(const Item* item) { return IsKind(item, ItemKind::ChartsFolder); }
    static bool IsFormRequestRoot(const Item* item) { return IsKind(item, ItemKind::FormsFolder); }
    static bool IsTrapRequestRoot(const Item* item) { return IsKind(item, ItemKind::TrapsFolder); }
    static bool IsExpressionRequestRoot(const Item* item) { return IsKind(item, ItemKind::ExpressionsFolder); }
    static bool IsRequestObject(const Item* item) { return item && IsRequestKind(GetKind(item)); }
    static bool IsListRequest(const Item* item) { return IsKind(item, ItemKind::List); }
    static bool IsTableRequest(const Item* item) { return IsKind(item, ItemKind::Table); }
    static bool IsChartRequest(const Item* item) { return IsKind(item, ItemKind::Chart); }
    static bool IsFormRequest(const Item* item) { return IsKind(item, ItemKind::Form); }
    static bool IsTrapRequest(const Item* item) { return IsKind(item, ItemKind::Trap); }
    static bool IsExpressionRequest(const Item* item) { return IsKind(item, ItemKind::Expression); }
    static bool IsTCRoot(const Item* item) { return IsKind(item, ItemKind::ConventionsFolder); }
    static bool IsTC(const Item* item) { return IsKind(item, ItemKind::Convention); }
    static bool IsLog(const Item* item) { return IsKind(item, ItemKind::Log); }
    static bool IsAgentImage(const Item* item) { return IsKind(item, ItemKind::Device); }
    static bool IsMibObject(const Item* item);
    static bool IsTrapObject(const Item* item);
    bool IsRootItem(const Item* item) const;

    /// Whether it is a folder on disk: neither it nor an ancestor has data. True for null.
    static bool IsDirectory(const Item* item);

    /// The file that an item without data stands for, because it could not be read; empty for any other item.
    static QString UnreadableFile(const Item* item);
    static bool IsTableColumn(const Item* item);
    static bool IsLocked(const Item* item);

    /// The type of the top-level folder that is the item or holds it.
    static RequestType GetRequestType(const Item* item);
    static bool IsListSubObject(const Item* item) { return GetRequestType(item) == RequestType::List; }
    static bool IsTableSubObject(const Item* item) { return GetRequestType(item) == RequestType::Table; }
    static bool IsChartSubObject(const Item* item) { return GetRequestType(item) == RequestType::Chart; }
    static bool IsFormSubObject(const Item* item) { return GetRequestType(item) == RequestType::Form; }
    static bool IsTrapSubObject(const Item* item) { return GetRequestType(item) == RequestType::Trap; }
    static bool IsExpressionSubObject(const Item* item) { return GetRequestType(item) == RequestType::Expression; }

    // Look-ups. None of them reads a file.

    /// The nearest file root or device, which may be the item itself.
    static Item* GetParentRootItem(const Item* item);
    static CRootNode* GetParentRootObj(const Item* item);

    Item* FindRequestFileRoot(const QString& path, const Item* start = nullptr) const;
    static Item* GetChildByName(const Item* item, const QString& name);
    static bool HasSameChild(const Item* item, const CMibNode& node);
    static bool HasSameChild(const Item* item, const CTrapNode& trap);
    Item* FindMibLabel(const QString& label, Item* start = nullptr) const;
    static Item* GetRequestByPath(Item* item, const QString& path);
    static Item* WalkOid(Item* item, const QString& oid);

    /// Marks the device type that holds the item.
    static void SetModified(Item* item, bool modified = true);

    /// Plain text; empty for an item that has no tip.
    static QString GetInfoTip(const Item* item);

    // Selection. It holds siblings only; setSelectionMode(SingleSelection) limits it to one.

    /// In the order of the tree.
    QList<Item*> GetSelectedItems() const;
    bool IsMultipleSelection(const Item* item) const;
    void selectAll() override;

    // Paths.

    /// "1.3.6.1.2.1.1"
    static QString GetMibPath(const Item* item);

    /// The compiled MIB's file and the place in it, as GetStorageByPath() takes them.
    static QString GetItemPath(const Item* item);

    /// "Lists/Folder/Request", and the same behind the file's path.
    static QString GetRequestPath(const Item* item);
    static QString GetFullRequestPath(const Item* item);

    /// The path below the top-level folder.
    static QString GetExprPath(const Item* item, QChar separator = '/');

    /// The "/"-separated folder that is or holds the item. Without `folderOnly`, a closed folder gives its parent.
    static QString GetDirectory(const Item* item, bool folderOnly = true);

    // Folders and files. Paths may use either separator.

    /// Reads the folders and files of this side. The tree forwards to the calls that many callers use.
    MibTreeLoader& Loader() { return *m_loader; }

    /// The user's folder of this side's files.
    QString GetBaseDirectory() const;

    /// These insert the root of a file at its alphabetical place. Null when the file does not open.
    Item* LoadMicFile(Item* parent, const QString& path);
    Item* LoadMirFile(Item* parent, const QString& path);

    /// Reads whatever belongs below an item that is being expanded and is not there yet: a model folder's content,
    /// a level of a compiled MIB, the folders or requests of a device type, the expressions of a chart or a form.
    /// The item of a file that cannot be read says so, and stays closed.
    void LoadChildren(Item* item);

    // Compiled MIBs.

    /// The objects of the compiled MIBs, which are read as they are opened.
    CompiledMibBranch& CompiledMibs() { return *m_compiledMibs; }

    // Device types.

    /// The requests of the device types, which are read as they are opened. The tree forwards to the calls that
    /// many callers use.
    RequestBranch& Requests() { return *m_requests; }

    [[nodiscard]] static bool CreateEmptyRequestFile(const QString& path);

    /// Loads all that is unread and writes the root's file. False leaves the file as it was, also when a request
    /// could be read in part only.
    [[nodiscard]] bool SaveRequestsToFile(Item* root);

    /// Loads all of a file.
    bool LoadAllRequests(Item* root);

    /// Loads the record and the objects of a request. False when they are not in the file.
    bool LoadRequest(Item* request);

    /// GetRequestByPath(), loading on the way and selecting the result. With `create`, missing folders and a last
    /// expression are inserted.
    Item* WalkRequestPath(Item* item, const QString& path, bool create = false);

    /// Rebuilds the expression items below a chart.
    void SyncExprNodes(Item* chart);

signals:
    void ReturnPressed();
    void CtrlReturnPressed();

    /// The user pulls the selection away, while dragEnabled() is set. The owner runs the QDrag.
    void DragBegun(QTreeWidgetItem* item);

protected:
    virtual void OnReturnKey(Qt::KeyboardModifiers modifiers);

    void keyPressEvent(QKeyEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    void startDrag(Qt::DropActions actions) override;
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index, const QEvent* event) const override;
    void setSelection(const QRect& rect, QItemSelectionModel::SelectionFlags command) override;

private:
    Item* InsertItem(Item* item, Item* parent, int position = Last);

    std::unique_ptr<MibTreeModel> m_model;
    std::unique_ptr<CompiledMibBranch> m_compiledMibs;
    std::unique_ptr<MibTreeLoader> m_loader;
    std::unique_ptr<RequestBranch> m_requests;
    QList<QIcon> m_images;
};
