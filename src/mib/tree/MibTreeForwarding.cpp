// The calls of a tree that its look-ups, its loader and its branches answer, kept on the tree for the layers above,
// which call them by these names. This layer calls the parts themselves.

#include <zusnmp/MibTree.h>

#include "mib/tree/MibTreeLoader.h"
#include "mib/tree/MibTreeModel.h"
#include "mib/tree/MibTreePaths.h"
#include "mib/tree/RequestBranch.h"
#include "model/mibfiles/DeviceTypeFile.h"

using Item = CMibTree::Item;

QString CMibTree::GetBaseDirectory() const
{
    return m_model->BaseDirectory();
}

Item* CMibTree::LoadMicFile(Item* parent, const QString& path)
{
    return m_loader->LoadMicFile(parent, path);
}

Item* CMibTree::LoadMirFile(Item* parent, const QString& path)
{
    return m_loader->LoadMirFile(parent, path);
}

Item* CMibTree::FindRequestFileRoot(const QString& path, const Item* start) const
{
    return m_loader->FindRequestFileRoot(path, start);
}

// Works on the file alone and adds no item to the tree.
bool CMibTree::CreateEmptyRequestFile(const QString& path)
{
    return WriteEmptyDeviceType(path);
}

bool CMibTree::SaveRequestsToFile(Item* root)
{
    return m_requests->SaveRequestsToFile(root);
}

// After ClearCollapsingSubtree the root's items are gone and its m_allRequestsLoaded is false, so
// code that goes through the items has to call this again.
bool CMibTree::LoadAllRequests(Item* root)
{
    return m_requests->LoadAllRequests(root);
}

// LoadChildren follows the same load with SyncExprNodes and SyncFormExprNodes. A caller that comes
// here directly makes those calls itself where it needs them.
bool CMibTree::LoadRequest(Item* request)
{
    return m_requests->LoadRequest(request);
}

Item* CMibTree::WalkRequestPath(Item* item, const QString& path, bool create)
{
    return m_requests->WalkRequestPath(item, path, create);
}

// LoadChildren calls this after the request has been loaded; other callers should keep that order.
void CMibTree::SyncExprNodes(Item* chart)
{
    m_requests->SyncExprNodes(chart);
}

// Expanding and collapsing switch a folder between two kinds, so ask here and do not compare with
// one of them.
bool CMibTree::IsFolderItem(const Item* item)
{
    return MibTreePaths::IsFolderItem(item);
}

bool CMibTree::IsRequestRoot(const Item* item)
{
    return MibTreePaths::IsRequestRoot(item);
}

bool CMibTree::IsMibObject(const Item* item)
{
    return MibTreePaths::IsMibObject(item);
}

bool CMibTree::IsTrapObject(const Item* item)
{
    return MibTreePaths::IsTrapObject(item);
}

// LoadChildren uses this to tell a folder on disk from a folder inside a compiled MIB file.
bool CMibTree::IsDirectory(const Item* item)
{
    return MibTreePaths::IsDirectory(item);
}

bool CMibTree::IsTableColumn(const Item* item)
{
    return MibTreePaths::IsTableColumn(item);
}

bool CMibTree::IsLocked(const Item* item)
{
    return MibTreePaths::IsLocked(item);
}

RequestType CMibTree::GetRequestType(const Item* item)
{
    return MibTreePaths::GetRequestType(item);
}

Item* CMibTree::GetParentRootItem(const Item* item)
{
    return MibTreePaths::GetParentRootItem(item);
}

// Can give null, which AddTCs and AddMibModules test before they write to it.
CRootNode* CMibTree::GetParentRootObj(const Item* item)
{
    return MibTreePaths::GetParentRootObj(item);
}

Item* CMibTree::GetChildByName(const Item* item, const QString& name)
{
    return MibTreePaths::GetChildByName(item, name);
}

bool CMibTree::HasSameChild(const Item* item, const CMibNode& node)
{
    return MibTreePaths::HasSameChild(item, node);
}

bool CMibTree::HasSameChild(const Item* item, const CTrapNode& trap)
{
    return MibTreePaths::HasSameChild(item, trap);
}

Item* CMibTree::GetRequestByPath(Item* item, const QString& path)
{
    return MibTreePaths::GetRequestByPath(item, path);
}

// To add the items that an OID lacks, use InsertWalkItem.
Item* CMibTree::WalkOid(Item* item, const QString& oid)
{
    return MibTreePaths::WalkOid(item, oid);
}

QString CMibTree::GetMibPath(const Item* item)
{
    return MibTreePaths::GetMibPath(item);
}

// ExpandSubtreeByPath finds the storage of an item by this path, and reads nothing when it is
// empty.
QString CMibTree::GetItemPath(const Item* item)
{
    return MibTreePaths::GetItemPath(item);
}

QString CMibTree::GetRequestPath(const Item* item)
{
    return MibTreePaths::GetRequestPath(item);
}

QString CMibTree::GetFullRequestPath(const Item* item)
{
    return MibTreePaths::GetFullRequestPath(item);
}

QString CMibTree::GetExprPath(const Item* item, QChar separator)
{
    return MibTreePaths::GetExprPath(item, separator);
}

// The result is relative: FolderOf joins it to the base directory, and takes an empty one to mean
// the base itself.
QString CMibTree::GetDirectory(const Item* item, bool folderOnly)
{
    return MibTreePaths::GetDirectory(item, folderOnly);
}
