#pragma once

#include <zusnmp/AgentId.h>
#include <zusnmp/Export.h>

#include <QString>

#include <functional>
#include <optional>

class CAgentFrame;
class CAgentNode;
class CMibTree;
class CPadDoc;
class QPoint;
class QTreeWidget;
class QTreeWidgetItem;
struct CSnmpDevice;

// The devices, as the console handles them in its tree. It calls LoadAgents(), OnTreeAgent_SetFirstAgentTreeImage()
// and AddAgents() first, in this order, and UnLoadAgents() last. All belong to the interface thread.

/// What the module keeps in column 0 of the items that it inserts.
enum AgentTreeRole {
    /// The first image plus an offset: AgentImageOffset for a device, else the ItemKind of the request or folder.
    AgentTreeImageRole = Qt::UserRole,

    /// A device's AgentTag(), or the address of a request's LTreeNode.
    AgentTreeDataRole,
};

inline constexpr int AgentImageOffset = 32;

struct CSnmpAgentDescription {
    QString name;
    QString comment;
    QString community;
    QString address;
};

/// Loads the devices from the settings; the first time, from the old device files.
ZUSNMP_EXPORT void LoadAgents();
ZUSNMP_EXPORT void LoadAgentsFromRegistry();

/// The device windows must be gone.
ZUSNMP_EXPORT void UnLoadAgents();

ZUSNMP_EXPORT void SaveAgentToRegistry(AgentId id, bool openAtStart);

ZUSNMP_EXPORT void OnTreeAgent_SetFirstAgentTreeImage(int image);
ZUSNMP_EXPORT void OnTreeAgent_SetSnmpRoot(QTreeWidgetItem* root);

/// Lists the devices below the root, and opens those that were open when the console last ended.
ZUSNMP_EXPORT void AddAgents(QTreeWidget& tree, QTreeWidgetItem& root);

/// A row of name, address, device type and comment for each device; AgentTreeDataRole holds its tag.
ZUSNMP_EXPORT void AddAgentsToList(QTreeWidget& list);

/// The device of an item in the tree or of a row in such a list; null for any other item.
ZUSNMP_EXPORT CAgentNode* GetAgentOfItem(const QTreeWidgetItem* item);

/// The index among the children of `parent` at which a new item belongs: folders first, then by name.
ZUSNMP_EXPORT int GetABCPosition(const QTreeWidgetItem& parent, const QString& name, bool isFolder);

/// `base`, or `base` and the first number with which no child of `parent` has that name.
ZUSNMP_EXPORT QString GetUniqueName(const QTreeWidgetItem& parent, const QString& base);

// These two take an id or a tag.
ZUSNMP_EXPORT CAgentFrame* GetSnmpAgentFrame(quint32 id);
ZUSNMP_EXPORT std::optional<CSnmpAgentDescription> GetSnmpAgentDescription(quint32 id);

/// Each gives the new item, or null.
ZUSNMP_EXPORT QTreeWidgetItem* OnTreeAgent_NewAgent(QTreeWidget& tree);
ZUSNMP_EXPORT QTreeWidgetItem* OnTreeAgent_AddDiscoveredAgent(QTreeWidget& tree, const CSnmpDevice& found);

/// True when the user confirmed the sheet.
ZUSNMP_EXPORT bool OnTreeAgent_Properties(QTreeWidget& tree, QTreeWidgetItem& item);

/// Does not ask. False for an item that is no device, and when the settings cannot be changed.
ZUSNMP_EXPORT bool OnTreeAgent_Delete(QTreeWidgetItem& item);
ZUSNMP_EXPORT void OnTreeAgent_Close(const QTreeWidgetItem& item);

/// Runs the item's context menu at a position on the screen. The console asks its own question before a delete.
ZUSNMP_EXPORT void OnTreeAgent_RClick(QTreeWidget& tree, QTreeWidgetItem& item, const QPoint& position,
                                      const std::function<bool()>& confirmDelete);

/// Opens the device's window and lists its requests below the item. Null when the device is open already, or
/// cannot be opened.
ZUSNMP_EXPORT CPadDoc* OnTreeAgent_OpenAgent(QTreeWidget& tree, QTreeWidgetItem& item, bool atStart);

/// Runs a request of an open device.
ZUSNMP_EXPORT void OnTreeAgent_OpenItem(const QTreeWidgetItem& deviceItem, const QTreeWidgetItem& requestItem);

/// Runs the manager of the trending logs.
ZUSNMP_EXPORT void OnTreeAgent_SnmpLogManager();

struct AgentSheetOptions {
    bool editable = true;
    bool newDevice = false;
    bool windowOpen = false;
};

/// Edits the device of an item; saving it is left to the caller. True after OK. The sheet for a CMibTree has no
/// alarm schedule.
ZUSNMP_EXPORT bool DoPropertiesDialog_AgentNode(CAgentNode& device, const AgentSheetOptions& options, QTreeWidget& tree,
                                                QTreeWidgetItem& item);
ZUSNMP_EXPORT bool DoPropertiesDialog_AgentNode(CAgentNode& device, const AgentSheetOptions& options, CMibTree& tree,
                                                QTreeWidgetItem& item);
