/*
 * Keeps the request items of a CMibTree in step with the device type files behind them, using the
 * model to decide what is loaded when. Expanding a root opens its file, inserts the items and
 * leaves some of them deferred; LoadRequest() later finds the storage of such an item by its path
 * and fills it through the same recursive methods. Damage met on the way is marked on the items,
 * and saving loads the rest, looks for those marks and only then writes. The expression items
 * below charts and forms are copies that the Sync methods replace as a group.
 */
#include "mib/tree/RequestBranch.h"

#include "mib/tree/FormNodeTree.h"
#include "mib/tree/MibTreeItem.h"
#include "mib/tree/MibTreeLoader.h"
#include "mib/tree/MibTreeModel.h"
#include "mib/tree/MibTreePaths.h"
#include "model/forms/FormNode.h"
#include "model/mibfiles/DeviceTypeFile.h"

#include <platform/mibmodel/ExprNode.h>
#include <platform/mibmodel/TrapNode.h>
#include <platform/system/Files.h>
#include <zusnmp/AgentItems.h>
#include <zusnmp/ChartProperties.h>
#include <zusnmp/Documents.h>
#include <zusnmp/MibFiles.h>
#include <zusnmp/MibTree.h>
#include <zusnmp/Requests.h>

using Item = RequestBranch::Item;

namespace {

/// Expressions are there at once for the charts and forms that use them, and traps for the check of duplicates.
bool IsLoadedOnDemand(ItemKind kind)
{
    return kind == ItemKind::ListsFolder || kind == ItemKind::TablesFolder || kind == ItemKind::ChartsFolder ||
           kind == ItemKind::FormsFolder;
}

/// The name of a storage is too short for the whole name of a trap.
void ShowTrapName(Item* item, const CTrapNode& trap)
{
    const QString separator = " - ";
    // section() with 0, 0 gives the part before the first " - ", so "12 - coldSt" and a trap named
    // "coldStart" give "12 - coldStart".
    if (item->text(0).contains(separator))
        item->setText(0, item->text(0).section(separator, 0, 0) + separator + trap.m_name);
}

void MarkDamaged(Item* item)
{
    if (auto* own = CMibTreeItem::From(item))
        own->m_damaged = true;
}

} // namespace

// The && chain stops at the first failure, before WriteDeviceType() is reached. The damage check
// has to follow the loading, since items still deferred have no mark yet.
bool RequestBranch::SaveRequestsToFile(Item* root)
{
    const auto* data = CMibTree::Data<CRootNode>(root);
    return data && LoadAllRequests(root) && !FindDamagedRequest(root) &&
           WriteDeviceType(*CMibTree::ToTreeNodes(root), data->m_path);
}

// The search goes depth first and tests an item before its children, so a mark on the root itself
// is found at once.
Item* RequestBranch::FindDamagedRequest(Item* item)
{
    if (const auto* own = CMibTreeItem::From(item); own && own->m_damaged)
        return item;
    for (Item* child : MibTreePaths::ChildrenOf(item)) {
        if (Item* found = FindDamagedRequest(child))
            return found;
    }
    return nullptr;
}

bool RequestBranch::ExpandRequests(Item* item)
{
    if (!item)
        return false;
    // An item with children counts as expanded, which keeps its content from being inserted twice.
    if (item->childCount() > 0)
        return true;
    if (m_tree.IsRootItem(item))
        return ExpandRequests(item, MibTreePaths::GetFullRequestPath(item).chopped(1));
    if (MibTreePaths::IsDirectory(item))
        m_loader.ExpandModelFolder(item);
    return item->childCount() > 0;
}

bool RequestBranch::ExpandRequests(Item* root, const QString& path)
{
    const zuStoragePtr file = OpenMir(path);
    const zuStreamPtr inner = file ? FindStorageByName(*file) : nullptr;
    // A file that can't be opened, or has no inner storage, leaves the root unchanged, so a later
    // call tries again.
    if (!inner)
        return false;

    if (m_model.IsDeviceTree())
        m_tree.InsertLogs(root);
    const auto reading = file->LockForReading();
    LoadRequests(root, *inner);
    // Asked after the loading, so that damage noticed while reading counts too. The mark goes on
    // the root because the file does not say here which request is affected; it is enough to make
    // a save fail.
    if (file->IsDamaged())
        MarkDamaged(root);

    const QString expressions = TopFolderName(ItemKind::ExpressionsFolder);
    // The root always ends up with an expressions folder, empty if the file has none.
    // SyncExpressionItems() searches there, and the child makes a repeated ExpandRequests() return
    // early.
    if (!MibTreePaths::GetChildByName(root, expressions)) {
        const int position = m_tree.GetABCPosition(root, expressions, true);
        CMibTree::ItemHasNoChildren(m_tree.Insert(ItemKind::ExpressionsFolder, root, expressions, position));
    }
    return true;
}

void RequestBranch::LoadRequests(Item* item, const zuStream& storage)
{
    for (const zuStreamPtr& element : storage.Children()) {
        // Storages become items of their own, while streams belong to the item being filled.
        // Streams directly below a root are skipped.
        if (element->IsFolder())
            LoadRequestStorage(item, *element);
        else if (!m_tree.IsRootItem(item))
            LoadRequestStream(item, *element);
    }
    // Comes after the streams, so that an empty record fills the gap only where none of them
    // supplied data.
    if (!CMibTree::HasData(item))
        CMibTree::SetItemData(item, MakeEmptyRecord(CMibTree::GetKind(item)));
    if (auto* form = CMibTree::Data<CFormNode>(item))
        AddTrackerNodesToTree(*form, m_tree, item);

    // Charts and forms get their expression items when they are expanded.
    if (m_model.IsDeviceTree() || !(CMibTree::IsChartRequest(item) || CMibTree::IsFormRequest(item)))
        CMibTree::ItemHasNoChildren(item);
}

void RequestBranch::LoadRequestStorage(Item* parent, const zuStream& storage)
{
    // The second argument tells the parser whether the name stands directly below the root. A name
    // it can't parse is skipped together with all that the storage holds.
    const auto name = ParseRequestStorageName(storage.Name(), m_tree.IsRootItem(parent));
    if (!name)
        return;
    const bool isRequest = IsRequestKind(name->kind);
    Item* item = m_tree.Insert(name->kind, parent, name->text, m_tree.GetABCPosition(parent, name->text, !isRequest));

    // The device tree defers single requests but reads folders, traps and expressions right away.
    // Otherwise the lists, tables, charts and forms folders are deferred as a whole, and their
    // requests are read in full once the folder is loaded.
    const bool deferred = m_model.IsDeviceTree()
                              ? isRequest && name->kind != ItemKind::Trap && name->kind != ItemKind::Expression
                              : IsLoadedOnDemand(name->kind);
    if (!deferred) {
        LoadRequests(item, storage);
        return;
    }
    CMibTreeItem::From(item)->m_deferred = true;
    // A deferred folder that has content is left out here, because its children are still to come.
    if (isRequest || !storage.HasChildren())
        CMibTree::ItemHasNoChildren(item);
}

void RequestBranch::LoadRequestStream(Item* request, zuStream& stream)
{
    const RequestStream content = ReadRequestStream(stream);
    if (content.damaged)
        MarkDamaged(request);

    const auto trap = std::dynamic_pointer_cast<CTrapNode>(content.data);
    // The record describes the request, so it is set as its data; a trap or MIB object that is not
    // the record goes below the request. Traps are placed by their formatted text, objects without
    // a given position.
    if (content.isRecord) {
        CMibTree::SetItemData(request, content.data);
        if (trap && !content.damaged)
            ShowTrapName(request, *trap);
    } else if (trap) {
        m_tree.Insert(ItemKind::Trap, request, trap, m_tree.GetABCPosition(request, trap->Format(), false));
    } else if (const auto object = std::dynamic_pointer_cast<CMibNode>(content.data)) {
        // Objects below a table count as columns even if the stream did not mark them; a mark
        // already set is kept.
        object->m_tableColumn |= CMibTree::IsTableSubObject(request);
        m_tree.Insert(ItemKind::MibObject, request, object);
    }
}

bool RequestBranch::LoadRequest(Item* request)
{
    // Items that stand for an LTreeNode are loaded through that node and never reach the deferred
    // handling below.
    if (LTreeNode* node = CMibTree::GetTreeNode(request))
        return ::LoadRequest(*node);
    auto* own = CMibTreeItem::From(request);
    if (!own)
        return false;

    if (own->m_deferred) {
        const StoragePlace place = GetRequestStorageByPath(MibTreePaths::GetFullRequestPath(request), own->Kind());
        if (!place)
            return false;
        const auto reading = place.file->LockForReading();
        // Cleared once the storage is found: from here on the item counts as loaded, even if the
        // content turns out damaged. Before that, a failed look-up leaves it deferred.
        own->m_deferred = false;
        LoadRequests(request, *place.storage);
        // The |= preserves a mark that LoadRequestStream() has already set on this request.
        own->m_damaged |= place.file->IsDamaged();
    } else if (!CMibTree::IsChartRequest(request) && !CMibTree::IsFormRequest(request)) {
        CMibTree::ItemHasNoChildren(request);
    }
    return true;
}

bool RequestBranch::LoadSubRequests(Item* folder)
{
    // Only top-level folders need loading; another item counts as loaded, and null gives false.
    return MibTreePaths::IsRequestRoot(folder) ? LoadRequest(folder) : folder != nullptr;
}

bool RequestBranch::LoadAllRequests(Item* root)
{
    auto* data = CMibTree::Data<CRootNode>(root);
    if (!data || !m_model.IsRequestSide() || data->m_allRequestsLoaded)
        return data != nullptr;

    bool loaded = ExpandRequests(root);
    // The list is taken after ExpandRequests(), which creates these folders. Each one is tried, as
    // &= evaluates its right side even when `loaded` is already false.
    for (Item* folder : MibTreePaths::ChildrenOf(root))
        loaded &= LoadSubRequests(folder);
    // Remembered only on success, so a failed attempt is repeated by the next call.
    data->m_allRequestsLoaded = loaded;
    // A file that is gone holds nothing that a save could lose.
    return loaded || !Files::Exists(data->m_path);
}

Item* RequestBranch::WalkRequestPath(Item* item, const QString& path, bool create)
{
    // Empty parts are dropped, so "/Lists//Net" is walked as "Lists" and "Net". An empty path
    // returns the item itself and leaves the selection alone.
    const QStringList names = path.split(u'/', Qt::SkipEmptyParts);
    for (qsizetype i = 0; item && i < names.size(); ++i) {
        if (m_model.IsRequestSide() && m_tree.IsRootItem(item) && !m_model.IsDirectoryTree())
            ExpandRequests(item);
        Item* child = MibTreePaths::GetChildByName(item, names[i]);
        if (!child && create) {
            // With three names, the first two are folders (1 < 3, 2 < 3) and the third is the
            // expression.
            const bool isFolder = i + 1 < names.size();
            child = m_tree.Insert(isFolder ? ItemKind::Folder : ItemKind::Expression, item, names[i],
                                  m_tree.GetABCPosition(item, names[i], isFolder));
        }
        // Has to come before the step down, or the next name would be searched in a folder that is
        // still unread.
        LoadSubRequests(child);
        item = child;
    }
    if (item && !names.isEmpty())
        m_tree.setCurrentItem(item);
    return item;
}

void RequestBranch::SyncExprNodes(Item* chart)
{
    // A request without its data, such as one not loaded yet, keeps the children it has.
    const auto* model = CMibTree::Data<CChartProperties>(chart);
    if (!model)
        return;
    QStringList names;
    for (const auto& item : model->m_Items) {
        if (item->IsExpression())
            names << item->m_strSource;
    }
    SyncExpressionItems(chart, names);
}

void RequestBranch::SyncFormExprNodes(Item* form)
{
    const auto* model = CMibTree::Data<CFormNode>(form);
    if (!model)
        return;
    QStringList names;
    for (const auto& control : model->m_controls) {
        if (control->m_isExpression)
            names << control->m_valueName;
    }
    SyncExpressionItems(form, names);
}

void RequestBranch::SyncExpressionItems(Item* request, QStringList names)
{
    // ChildrenOf() returns a separate list, so deleting items does not upset the loop. Children
    // without expression data stay.
    for (Item* child : MibTreePaths::ChildrenOf(request)) {
        if (CMibTree::Data<CExprNode>(child))
            CMibTree::DeleteItem(child);
    }

    // An expression used several times gets one item, at its first place: "a", "b", "a" leaves
    // "a", "b".
    names.removeDuplicates();
    const QString expressions = TopFolderName(ItemKind::ExpressionsFolder);
    Item* folder = MibTreePaths::GetChildByName(MibTreePaths::GetParentRootItem(request), expressions);
    for (const QString& name : names) {
        // The expression is copied, so the item below the request does not share the object in the
        // expressions folder. A name not found there gets no item.
        if (const auto* expression = CMibTree::Data<CExprNode>(MibTreePaths::GetRequestByPath(folder, name)))
            request->addChild(new CMibTreeItem(ItemKind::Expression, name, std::make_shared<CExprNode>(*expression)));
    }
}
