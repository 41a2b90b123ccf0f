#pragma once

#include <platform/mibmodel/LTreeNode.h>
#include <zusnmp/AgentId.h>

#include <QPointer>

#include <map>

class CAgentNode;
class QTreeWidget;
class QTreeWidgetItem;

/// A device whose window is open and whose requests stand in the console's tree.
struct CAgentData {
    QPointer<QTreeWidget> tree;
    QTreeWidgetItem* item = nullptr;
    CAgentNode* device = nullptr;
    LTreeNode requestRoot{ItemKind::Device}; ///< Its data is the device, its children are the request files.
};

extern std::map<AgentId, CAgentData> OpenAgentMap;

/// Null unless the device is open.
CAgentData* FindOpenAgent(AgentId id);
