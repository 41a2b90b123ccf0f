#pragma once
// Look-ups and paths over the items of a CMibTree. They need no tree, accept a null item, and read no file.

#include <zusnmp/MibTree.h>

class CAgentNode;

namespace MibTreePaths {

using Item = QTreeWidgetItem;

/// The children of an item; none for null.
QList<Item*> ChildrenOf(const Item* item);

/// A device's name, or the item's text.
QString NameOf(const Item* item);

// Predicates.

bool IsFolderItem(const Item* item);
bool IsRequestRoot(const Item* item);
bool IsRecordedEvents(const Item* item);
bool IsMibObject(const Item* item);
bool IsTrapObject(const Item* item);
bool IsAgentItem(const Item* item);

/// Whether it is a folder on disk: neither it nor an ancestor has data. True for null.
bool IsDirectory(const Item* item);
bool IsTableColumn(const Item* item);
bool IsLocked(const Item* item);

/// The type of the top-level folder that is the item or holds it.
RequestType GetRequestType(const Item* item);

// Ancestors and children.

/// The nearest file root or device, which may be the item itself.
Item* GetParentRootItem(const Item* item);
CRootNode* GetParentRootObj(const Item* item);

/// The nearest device above the item.
Item* GetParentAgentItem(const Item* item);
CAgentNode* GetParentAgent(const Item* item);

Item* GetChildBy_ulSubId(const Item* item, quint32 subId);
Item* GetChildByName(const Item* item, const QString& name);
bool HasSameChild(const Item* item, const CMibNode& node);
bool HasSameChild(const Item* item, const CTrapNode& trap);
Item* FindAttachedMibNode(const Item* item, const QString& fullLabel);

/// The MIB object with that label, at or below the item, found through items with data only.
Item* FindMibLabel(const QString& label, Item* item);

Item* GetRequestByPath(Item* item, const QString& path);
Item* WalkOid(Item* item, const QString& oid);

// Paths.

/// "1.3.6.1.2.1.1"
QString GetMibPath(const Item* item);

/// The compiled MIB's file and the place in it, as GetStorageByPath() takes them.
QString GetItemPath(const Item* item);
QString GetFullPath(const Item* item, QChar separator);

/// The "/"-separated texts from the nearest ancestor that has data down to the item.
QString GetFilePath(const Item* item);

/// "Lists/Folder/Request", and the same behind the file's path.
QString GetRequestPath(const Item* item);
QString GetFullRequestPath(const Item* item);

/// The path below the top-level folder; for a chart with "~~" behind it.
QString GetExprPath(const Item* item, QChar separator = '/');
QString GetChartPath(const Item* item, QChar separator = '/');
QString GetFormPath(const Item* item);

/// The "/"-separated folder that is or holds the item. Without `folderOnly`, a closed folder gives its parent.
QString GetDirectory(const Item* item, bool folderOnly = true);

} // namespace MibTreePaths
