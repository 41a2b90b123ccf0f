#pragma once

#include <zusnmp/Export.h>

#include <QString>

class CAgentNode;
class QTreeWidget;
class QTreeWidgetItem;

// The items of the devices in the console's tree and in lists of devices. The console forgets the root with
// OnTreeAgent_SetSnmpRoot(nullptr) before its tree goes.

/// What the module keeps in column 0 of the items that it inserts.
enum AgentTreeRole {
    /// The first image plus an offset: AgentImageOffset for a device, else the ItemKind of the request or folder.
    AgentTreeImageRole = Qt::UserRole,

    /// A device's AgentTag(), or the address of a request's LTreeNode.
    AgentTreeDataRole,
};

inline constexpr int AgentImageOffset = 32;

ZUSNMP_EXPORT void OnTreeAgent_SetFirstAgentTreeImage(int image);
ZUSNMP_EXPORT void OnTreeAgent_SetSnmpRoot(QTreeWidgetItem* root);

/// A row of name, address, device type and comment for each device; AgentTreeDataRole holds its tag.
ZUSNMP_EXPORT void AddAgentsToList(QTreeWidget& list);

/// The device of an item in the tree or of a row in such a list; null for any other item.
ZUSNMP_EXPORT CAgentNode* GetAgentOfItem(const QTreeWidgetItem* item);

/// The index among the children of `parent` at which a new item belongs: folders first, then by name.
ZUSNMP_EXPORT int GetABCPosition(const QTreeWidgetItem& parent, const QString& name, bool isFolder);

/// `base`, or `base` and the first number with which no child of `parent` has that name.
ZUSNMP_EXPORT QString GetUniqueName(const QTreeWidgetItem& parent, const QString& base);
