/*
 * Reads the requests of a device type from its file into tree items, part by part, and writes the
 * whole back. ExpandRequests() opens the file and fills the root; LoadRequests() and
 * LoadRequestStorage() call each other down the nested storages, and LoadRequestStream() turns a
 * stream into a record or a child item. Parts put off carry m_deferred until LoadRequest() fetches
 * them, and m_damaged marks what could not be read in full and blocks a save. The Sync methods
 * rebuild the expression items below charts and forms from the root's expressions folder.
 */
#include <zusnmp/MibTree.h>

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
#include <zusnmp/ChartProperties.h>
#include <zusnmp/Documents.h>
#include <zusnmp/MibFiles.h>
#include <zusnmp/Requests.h>

using Item = CMibTree::Item;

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
    // Only the text before the first separator is kept: "7 - linkD" with the trap name "linkDown"
    // becomes "7 - linkDown". A text without the separator stays as it is.
    if (item->text(0).contains(separator))
        item->setText(0, item->text(0).section(separator, 0, 0) + separator + trap.m_name);
}

void MarkDamaged(Item* item)
{
    if (auto* own = CMibTreeItem::From(item))
        own->m_damaged = true;
}

} // namespace

bool CMibTree::CreateEmptyRequestFile(const QString& path)
{
    return WriteEmptyDeviceType(path);
}

// The order of the conditions matters. Loading comes first because it sets the damage marks that
// FindDamagedRequest() looks for, and because the file is written from the tree, so content still
// unread would be lost.
bool CMibTree::SaveRequestsToFile(Item* root)
{
    const auto* data = Data<CRootNode>(root);
    return data && LoadAllRequests(root) && !FindDamagedRequest(root) &&
           WriteDeviceType(*ToTreeNodes(root), data->m_path);
}

Item* CMibTree::FindDamagedRequest(Item* item)
{
    if (const auto* own = CMibTreeItem::From(item); own && own->m_damaged)
        return item;
    for (Item* child : MibTreePaths::ChildrenOf(item)) {
        if (Item* found = FindDamagedRequest(child))
            return found;
    }
    return nullptr;
}

bool CMibTree::ExpandRequests(Item* item)
{
    if (!item)
        return false;
    // Children mean that the item was filled before; reading it again would insert them twice.
    if (item->childCount() > 0)
        return true;
    if (IsRootItem(item))
        return ExpandRequests(item, GetFullRequestPath(item).chopped(1));
    if (IsDirectory(item))
        m_loader->ExpandModelFolder(item);
    return item->childCount() > 0;
}

bool CMibTree::ExpandRequests(Item* root, const QString& path)
{
    const zuStoragePtr file = OpenMir(path);
    const zuStreamPtr inner = file ? FindStorageByName(*file) : nullptr;
    if (!inner)
        return false;

    if (m_model->IsDeviceTree())
        InsertLogs(root);
    // Held until the function returns, so that it covers both the reading in LoadRequests() and
    // the question about damage.
    const auto reading = file->LockForReading();
    LoadRequests(root, *inner);
    if (file->IsDamaged())
        MarkDamaged(root);

    const QString expressions = TopFolderName(ItemKind::ExpressionsFolder);
    // A file without this folder still gets an item for it, as SyncExpressionItems() looks the
    // folder up by name. It also leaves the root with a child, so the next ExpandRequests()
    // returns early.
    if (!GetChildByName(root, expressions)) {
        ItemHasNoChildren(
            Insert(ItemKind::ExpressionsFolder, root, expressions, GetABCPosition(root, expressions, true)));
    }
    return true;
}

void CMibTree::LoadRequests(Item* item, const zuStream& storage)
{
    for (const zuStreamPtr& element : storage.Children()) {
        if (element->IsFolder())
            LoadRequestStorage(item, *element);
        else if (!IsRootItem(item))
            LoadRequestStream(item, *element);
    }
    // This waits for the end of the loop, because the record may come from any of the streams.
    // Form trackers, added next, need the data to be in place.
    if (!HasData(item))
        SetItemData(item, MakeEmptyRecord(GetKind(item)));
    if (auto* form = Data<CFormNode>(item))
        AddTrackerNodesToTree(*form, *this, item);

    // Charts and forms get their expression items when they are expanded.
    if (m_model->IsDeviceTree() || !(IsChartRequest(item) || IsFormRequest(item)))
        ItemHasNoChildren(item);
}

void CMibTree::LoadRequestStorage(Item* parent, const zuStream& storage)
{
    const auto name = ParseRequestStorageName(storage.Name(), IsRootItem(parent));
    if (!name)
        return;
    const bool isRequest = IsRequestKind(name->kind);
    Item* item = Insert(name->kind, parent, name->text, GetABCPosition(parent, name->text, !isRequest));

    // In a device tree the folders are filled at once and the single requests wait, except traps
    // and expressions. In other trees a whole top-level folder waits, so a list inside it has no
    // item until LoadRequest() is called for the folder.
    const bool deferred = m_model->IsDeviceTree()
                              ? isRequest && name->kind != ItemKind::Trap && name->kind != ItemKind::Expression
                              : IsLoadedOnDemand(name->kind);
    if (!deferred) {
        LoadRequests(item, storage);
        return;
    }
    CMibTreeItem::From(item)->m_deferred = true;
    if (isRequest || !storage.HasChildren())
        ItemHasNoChildren(item);
}

void CMibTree::LoadRequestStream(Item* request, zuStream& stream)
{
    const RequestStream content = ReadRequestStream(stream);
    if (content.damaged)
        MarkDamaged(request);

    const auto trap = std::dynamic_pointer_cast<CTrapNode>(content.data);
    // A record becomes the data of the request itself; other content becomes a child item. A
    // damaged trap keeps the name taken from its storage.
    if (content.isRecord) {
        SetItemData(request, content.data);
        if (trap && !content.damaged)
            ShowTrapName(request, *trap);
    } else if (trap) {
        Insert(ItemKind::Trap, request, trap, GetABCPosition(request, trap->Format(), false));
    } else if (const auto object = std::dynamic_pointer_cast<CMibNode>(content.data)) {
        // The flag is only ever added here: a column marked in the file stays one, whatever the
        // request is.
        object->m_tableColumn |= IsTableSubObject(request);
        Insert(ItemKind::MibObject, request, object);
    }
}

bool CMibTree::LoadRequest(Item* request)
{
    if (LTreeNode* node = GetTreeNode(request))
        return ::LoadRequest(*node);
    auto* own = CMibTreeItem::From(request);
    if (!own)
        return false;

    // The flag is cleared only after the storage has been found, so a failed look-up can be tried
    // again. An item that is not deferred is not read a second time.
    if (own->m_deferred) {
        const StoragePlace place = GetRequestStorageByPath(GetFullRequestPath(request), own->Kind());
        if (!place)
            return false;
        const auto reading = place.file->LockForReading();
        own->m_deferred = false;
        LoadRequests(request, *place.storage);
        own->m_damaged |= place.file->IsDamaged();
    } else if (!IsChartRequest(request) && !IsFormRequest(request)) {
        ItemHasNoChildren(request);
    }
    return true;
}

bool CMibTree::LoadSubRequests(Item* folder)
{
    return IsRequestRoot(folder) ? LoadRequest(folder) : folder != nullptr;
}

bool CMibTree::LoadAllRequests(Item* root)
{
    auto* data = Data<CRootNode>(root);
    // Without root data the answer is false; with nothing left to load it is true.
    if (!data || !IsRequestSide() || data->m_allRequestsLoaded)
        return data != nullptr;

    bool loaded = ExpandRequests(root);
    // The &= does not short-circuit, so the remaining folders are loaded even after one has
    // failed.
    for (Item* folder : Children(root))
        loaded &= LoadSubRequests(folder);
    data->m_allRequestsLoaded = loaded;
    // A file that is gone holds nothing that a save could lose.
    return loaded || !Files::Exists(data->m_path);
}

Item* CMibTree::WalkRequestPath(Item* item, const QString& path, bool create)
{
    const QStringList names = path.split(u'/', Qt::SkipEmptyParts);
    for (qsizetype i = 0; item && i < names.size(); ++i) {
        if (IsRequestSide() && IsRootItem(item) && !m_model->IsDirectoryTree())
            ExpandRequests(item);
        Item* child = GetChildByName(item, names[i]);
        if (!child && create) {
            // Only the last name becomes an expression: for "Expressions/Net/Load" a missing "Net"
            // is inserted as a folder and a missing "Load" as an expression.
            const bool isFolder = i + 1 < names.size();
            child = Insert(isFolder ? ItemKind::Folder : ItemKind::Expression, item, names[i],
                           GetABCPosition(item, names[i], isFolder));
        }
        // Loading the child before stepping into it lets the next round find its children. A null
        // child ends the loop, and the method returns null without changing the selection.
        LoadSubRequests(child);
        item = child;
    }
    if (item && !names.isEmpty())
        setCurrentItem(item);
    return item;
}

void CMibTree::SyncExprNodes(Item* chart)
{
    const auto* model = Data<CChartProperties>(chart);
    if (!model)
        return;
    QStringList names;
    for (const auto& item : model->m_Items) {
        if (item->IsExpression())
            names << item->m_strSource;
    }
    SyncExpressionItems(chart, names);
}

void CMibTree::SyncFormExprNodes(Item* form)
{
    const auto* model = Data<CFormNode>(form);
    if (!model)
        return;
    QStringList names;
    for (const auto& control : model->m_controls) {
        if (control->m_isExpression)
            names << control->m_valueName;
    }
    SyncExpressionItems(form, names);
}

void CMibTree::SyncExpressionItems(Item* request, QStringList names)
{
    // Only children that hold an expression are removed, so tracker nodes of a form and other
    // objects stay.
    for (Item* child : Children(request)) {
        if (Data<CExprNode>(child))
            DeleteItem(child);
    }

    names.removeDuplicates();
    Item* folder = GetChildByName(GetParentRootItem(request), TopFolderName(ItemKind::ExpressionsFolder));
    for (const QString& name : names) {
        // Names that match no expression are skipped. The new item gets its own copy of the
        // expression instead of sharing the one in the folder.
        if (const auto* expression = Data<CExprNode>(GetRequestByPath(folder, name)))
            InsertItem(new CMibTreeItem(ItemKind::Expression, name, std::make_shared<CExprNode>(*expression)), request);
    }
}
