#pragma once

#include <platform/registry/RegistryKey.h>
#include <zusnmp/AgentNode.h>

#include <map>

class QWidget;

/// All devices. A request tree shares the record of its device.
extern std::map<AgentId, std::shared_ptr<CAgentNode>> AgentMap;

/// Null for an unknown id.
CAgentNode* FindAgent(AgentId id);

/// A free id, or NoAgentId.
AgentId NextAgentId();

/// Stores the device in the settings. A failure is reported to the user.
bool SaveAgentNode(const CAgentNode& device);
bool DeleteAgentRegistryKey(const CAgentNode& device);

RegistryKey AgentRegistryKey(AgentId id);

/// Remember and restore where a device's window stands. One that is minimised or maximised is not remembered.
void SaveAgentFramePlacement(const QWidget& frame, AgentId id);
void RestoreAgentFramePlacement(QWidget& frame, AgentId id);
