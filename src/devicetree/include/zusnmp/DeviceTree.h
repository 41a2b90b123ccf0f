#pragma once

#include <zusnmp/AgentId.h>
#include <zusnmp/Agents.h>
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

// What the console's tree of devices does with a device: open its window, run its requests, edit, close or delete
// it. The store of the devices is in Agents.h.

struct CSnmpAgentDescription {
    QString name;
    QString comment;
    QString community;
    QString address;
};

/// Lists the devices below the root, and opens those that were open when the console last ended.
ZUSNMP_EXPORT void AddAgents(QTreeWidget& tree, QTreeWidgetItem& root);

// These two take an id or a tag.
ZUSNMP_EXPORT CAgentFrame* GetSnmpAgentFrame(quint32 id);
ZUSNMP_EXPORT std::optional<CSnmpAgentDescription> GetSnmpAgentDescription(quint32 id);

/// Each gives the new item, or null.
ZUSNMP_EXPORT QTreeWidgetItem* OnTreeAgent_NewAgent(QTreeWidget& tree);
ZUSNMP_EXPORT QTreeWidgetItem* OnTreeAgent_AddDiscoveredAgent(QTreeWidget& tree, const CSnmpDevice& found);

/// Lists a copy of a device from elsewhere, such as a device-tree file, under an id and a name of its own, and
/// selects its item, which it gives; null when no id is free. Storing it is left to the caller (SaveAgentToRegistry).
ZUSNMP_EXPORT QTreeWidgetItem* OnTreeAgent_AddAgent(QTreeWidget& tree, const CAgentNode& device);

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
