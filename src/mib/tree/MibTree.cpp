/*
 * Builds the tree's items, keeps their kinds, data and expand marks, and routes an opened item to
 * the part that can fill it. Children are read late: an item first shows a mark without children,
 * LoadChildren fills it, and ClearCollapsingSubtree brings it back to the unread state. The side
 * and the sort of tree are kept in m_model, which the loader and the request branch share.
 */
#include <zusnmp/AgentItems.h>
#include <zusnmp/MibTree.h>

#include "core/NameRules.h"
#include "mib/tree/CompiledMibBranch.h"
#include "mib/tree/MibTreeItem.h"
#include "mib/tree/MibTreeLoader.h"
#include "mib/tree/MibTreeModel.h"
#include "mib/tree/MibTreePaths.h"
#include "mib/tree/RequestBranch.h"
#include "model/forms/FormNode.h"
#include "ui/PngImageList.h"

#include <platform/mibmodel/MibNode.h>
#include <platform/mibmodel/RootNode.h>
#include <platform/mibmodel/TrapNode.h>
#include <platform/system/Prompts.h>
#include <platform/widgets/Icons.h>

#include <QHeaderView>

using Item = CMibTree::Item;

// The loader and the request branch are given parts made before them, so the class must declare
// m_model and m_loader ahead of their users.
CMibTree::CMibTree(QWidget* parent)
    : QTreeWidget(parent), m_model(std::make_unique<MibTreeModel>()),
      m_compiledMibs(std::make_unique<CompiledMibBranch>(*this)),
      m_loader(std::make_unique<MibTreeLoader>(*this, *m_model)),
      m_requests(std::make_unique<RequestBranch>(*this, *m_model, *m_loader)),
      m_images(LoadPngImageList(MibTreeImageList))
{
    setHeaderHidden(true);
    setUniformRowHeights(true);
    setSelectionMode(ExtendedSelection);
    // The column follows its content and not the window, so long names can be scrolled sideways.
    // Precision 0 measures only the visible rows, which keeps large trees quick.
    header()->setStretchLastSection(false);
    header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    header()->setResizeContentsPrecision(0);

    // The kind is captured by value because the returned handler outlives this call.
    const auto showFolderAs = [](ItemKind kind) {
        return [kind](Item* item) {
            if (MibTreePaths::IsFolderItem(item))
                SetKind(item, kind);
        };
    };
    connect(this, &QTreeWidget::itemExpanded, this, showFolderAs(ItemKind::OpenFolder));
    connect(this, &QTreeWidget::itemCollapsed, this, showFolderAs(ItemKind::Folder));
}

CMibTree::~CMibTree() = default;

TreeSide CMibTree::Side() const
{
    return m_model->Side();
}

void CMibTree::SetSide(TreeSide side)
{
    m_model->SetSide(side);
}

bool CMibTree::IsRequestSide() const
{
    return m_model->IsRequestSide();
}

void CMibTree::SetDeviceTree(bool deviceTree)
{
    m_model->SetDeviceTree(deviceTree);
}

QIcon CMibTree::GetImage(ItemKind kind) const
{
    // The images behind those of the strip are the devices'.
    const int index = static_cast<int>(kind);
    // The kind's number is the index into the strip, so both must keep the same order. With 40
    // images, 39 is the last taken from the strip and 40 gives the device icon.
    return index < m_images.size() ? m_images[index] : LoadIcon("device");
}

Item* CMibTree::InsertItem(Item* item, Item* parent, int position)
{
    Item* owner = parent ? parent : invisibleRootItem();
    // A negative position appends, and one past the end is cut to the end: with 3 children, -1 and
    // 7 both give 3.
    owner->insertChild(position < 0 ? owner->childCount() : std::min(position, owner->childCount()), item);
    return item;
}

Item* CMibTree::Insert(ItemKind kind, Item* parent, const QString& text, int position)
{
    auto* item = new CMibTreeItem(kind, text);
    // An item made from text alone is taken to have children until a load shows otherwise.
    ItemHasChildren(item);
    return InsertItem(item, parent, position);
}

Item* CMibTree::Insert(ItemKind kind, Item* parent, std::shared_ptr<CMibNode> node, int position)
{
    // The text is fetched in a statement of its own, because the node is moved away in the call
    // below and the order of evaluating arguments is not fixed.
    const QString text = node->Format();
    return InsertItem(new CMibTreeItem(kind, text, std::move(node)), parent, position);
}

Item* CMibTree::Insert(ItemKind kind, Item* parent, std::shared_ptr<CTrapNode> trap, int position)
{
    const QString text = trap->Format();
    return InsertItem(new CMibTreeItem(kind, text, std::move(trap)), parent, position);
}

Item* CMibTree::Insert(ItemKind kind, Item* parent, std::shared_ptr<CFormNode> form, int position)
{
    const QString text = form->m_title;
    return InsertItem(new CMibTreeItem(kind, text, std::move(form)), parent, position);
}

// Finds the first child that must come after the new name, so it relies on the children being in
// order already. A folder goes ahead of files and requests whatever their names. A file skips over
// folders and is compared only with its own sort. When nothing comes after, the result is the
// child count, which appends.
int CMibTree::GetABCPosition(const Item* parent, const QString& name, bool isFolder) const
{
    const auto comesAfter = [&](const Item* child) {
        const bool isFileOrRequest = IsRequestObject(child) || IsRootItem(child) || !UnreadableFile(child).isEmpty();
        if (isFolder)
            return isFileOrRequest || NameSortsBefore(name, child->text(0));
        const bool compared =
            m_model->IsDirectoryTree() ? !MibTreePaths::IsFolderItem(child) : isFileOrRequest || IsTC(child);
        return compared && NameSortsBefore(name, child->text(0));
    };
    const QList<Item*> children = Children(parent);
    return static_cast<int>(std::ranges::find_if(children, comesAfter) - children.begin());
}

QString CMibTree::GetUniqueName(const Item* parent, const QString& base) const
{
    // Names are compared exactly, case included. With Group and Group1 taken, the base Group gives
    // Group2.
    QSet<QString> taken;
    for (const Item* child : Children(parent))
        taken << MibTreePaths::NameOf(child);
    QString name = base;
    for (int number = 1; taken.contains(name); ++number)
        name = base + QString::number(number);
    return name;
}

void CMibTree::InsertLogs(Item* item)
{
    if (m_model->TakeLogsPlace())
        Insert(ItemKind::EventHistory, item, " Event History");
}

// Copies requests and folders level by level; a null source copies nothing. The first child of
// another sort ends its level, so requests and folders must stand ahead of the rest. With data,
// the copy is handed the same shared object as the source.
void CMibTree::LoadRequestSubtree(const Item* source, Item* target, bool withData)
{
    for (int i = 0; source && i < source->childCount(); ++i) {
        const Item* child = source->child(i);
        if (!IsRequestObject(child) && !MibTreePaths::IsFolderItem(child))
            break;
        // A folder that is open in the source starts closed in the copy.
        const ItemKind kind = MibTreePaths::IsFolderItem(child) ? ItemKind::Folder : GetKind(child);
        Item* copy =
            InsertItem(new CMibTreeItem(kind, child->text(0), withData ? GetItemData(child) : nullptr), target);
        // This policy still shows the mark once children are added, so it can be set before the
        // recursion.
        ItemHasNoChildren(copy);
        LoadRequestSubtree(child, copy, withData);
    }
}

void CMibTree::DeleteItem(Item* item)
{
    // Deleting an item also takes it out of its parent and deletes all items below it.
    delete item;
}

void CMibTree::RemoveAllChidren(Item* item)
{
    qDeleteAll(item->takeChildren());
}

void CMibTree::ClearTree()
{
    clear();
    m_model->ForgetLogs();
}

void CMibTree::ClearCollapsingSubtree(Item* item)
{
    // The flag speaks of children that are about to be deleted.
    if (auto* root = Data<CRootNode>(item))
        root->m_allRequestsLoaded = false;
    RemoveAllChidren(item);
    if (auto* own = CMibTreeItem::From(item))
        own->m_damaged = false;
    ItemHasChildren(item);
    // The owner is not told: to it, a collapse is a reason to come here.
    const QSignalBlocker quiet(this);
    item->setExpanded(false);
    // With signals blocked, the collapse handler from the constructor does not run, so the closed
    // look is set here.
    if (MibTreePaths::IsFolderItem(item))
        SetKind(item, ItemKind::Folder);
}

ItemKind CMibTree::GetKind(const Item* item)
{
    const auto* own = CMibTreeItem::From(item);
    // An item that is not of the tree's own type counts as a folder.
    return own ? own->Kind() : ItemKind::Folder;
}

void CMibTree::SetKind(Item* item, ItemKind kind)
{
    if (auto* own = CMibTreeItem::From(item))
        own->SetKind(kind);
}

std::shared_ptr<CItemData> CMibTree::GetItemData(const Item* item)
{
    const auto* own = CMibTreeItem::From(item);
    if (!own)
        return nullptr;
    // An item tied to a tree node keeps its data in that node, and SetItemData picks the place by
    // the same test. Both must agree, or a value that was set would not be read back.
    return own->m_node ? own->m_node->m_data : own->m_data;
}

void CMibTree::SetItemData(Item* item, std::shared_ptr<CItemData> data)
{
    if (auto* own = CMibTreeItem::From(item))
        (own->m_node ? own->m_node->m_data : own->m_data) = std::move(data);
}

// From here on the data calls work on the node's data; passing null returns to the item's own.
void CMibTree::SetTreeNode(Item* item, LTreeNode* node)
{
    if (auto* own = CMibTreeItem::From(item))
        own->m_node = node;
}

LTreeNode* CMibTree::GetTreeNode(const Item* item)
{
    const auto* own = CMibTreeItem::From(item);
    return own ? own->m_node : nullptr;
}

// Copies only the items loaded at this moment, so a caller that needs the whole branch must load
// it first. The nodes share the data objects with the items.
std::unique_ptr<LTreeNode> CMibTree::ToTreeNodes(const Item* item)
{
    auto node = std::make_unique<LTreeNode>(GetKind(item), item->text(0), GetItemData(item));
    for (int i = 0; i < item->childCount(); ++i)
        node->AddChild(ToTreeNodes(item->child(i)));
    return node;
}

void CMibTree::ItemHasChildren(Item* item)
{
    item->setChildIndicatorPolicy(Item::ShowIndicator);
}

void CMibTree::ItemHasNoChildren(Item* item)
{
    item->setChildIndicatorPolicy(Item::DontShowIndicatorWhenChildless);
}

bool CMibTree::HasItemChildren(const Item* item)
{
    // An item not read yet has the mark but no children, and still counts as having some.
    return item && (item->childCount() > 0 || item->childIndicatorPolicy() == Item::ShowIndicator);
}

QList<Item*> CMibTree::Children(const Item* parent) const
{
    return MibTreePaths::ChildrenOf(parent ? parent : invisibleRootItem());
}

// The state belongs to the whole file, so it is kept at the root above the item; without root data
// the call does nothing. A compiled MIB keeps its kind, which tells whether it is locked.
void CMibTree::SetModified(Item* item, bool modified)
{
    Item* rootItem = MibTreePaths::GetParentRootItem(item);
    auto* root = Data<CRootNode>(rootItem);
    if (!root)
        return;
    root->m_modified = modified;
    if (IsKind(rootItem, ItemKind::CompiledMib) || IsKind(rootItem, ItemKind::LockedCompiledMib))
        return;
    SetKind(rootItem, modified ? ItemKind::ModifiedDeviceType : MibTreeModel::SavedDeviceTypeKind(*root));
}

void CMibTree::LoadChildren(Item* item)
{
    // Tested before any reader is tried. The item is closed again, so opening it once more repeats
    // the message.
    if (const QString file = UnreadableFile(item); !file.isEmpty()) {
        item->setExpanded(false);
        Prompts::Error(this, QString("The file\n%1\ncan not be read.").arg(file));
        return;
    }
    // On the compiled MIB side, a folder on disk and a branch inside a file have different
    // readers. The request side and device trees share the request readers.
    if (!IsRequestSide() && !m_model->IsDeviceTree()) {
        if (MibTreePaths::IsDirectory(item))
            m_loader->ExpandModelFolder(item);
        else
            m_compiledMibs->ExpandSubtreeByPath(item);
    } else if (MibTreePaths::IsDirectory(item) || IsRootItem(item)) {
        m_requests->ExpandRequests(item);
    } else {
        m_requests->LoadRequest(item);
        m_requests->SyncExprNodes(item);
        m_requests->SyncFormExprNodes(item);
    }
}

QString CMibTree::UnreadableFile(const Item* item)
{
    const CMibTreeItem* own = CMibTreeItem::From(item);
    return own ? own->m_unreadableFile : QString();
}

bool CMibTree::IsRootItem(const Item* item) const
{
    // In a device tree an agent counts as a root even without CRootNode data, so a true result
    // does not promise that data.
    return Data<CRootNode>(item) || (m_model->IsDeviceTree() && MibTreePaths::IsAgentItem(item));
}

Item* CMibTree::FindMibLabel(const QString& label, Item* start) const
{
    if (start)
        return MibTreePaths::FindMibLabel(label, start);
    // Without a start, the search covers the branches below the first top-level item, and the
    // first branch with a hit wins.
    for (Item* child : MibTreePaths::ChildrenOf(topLevelItem(0))) {
        if (Item* found = MibTreePaths::FindMibLabel(label, child))
            return found;
    }
    return nullptr;
}
