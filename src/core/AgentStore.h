#pragma once

#include <platform/registry/RegistryKey.h>
#include <zusnmp/AgentNode.h>

#include <map>

class QWidget;

/// All devices. A request tree shares the record of its device.
extern std::map<AgentId, std::shared_ptr<CAgentNode>> AgentMap;

/// Null for an unknown id.
CAgentNode* FindAgent(AgentId id);

/// The first device whose address is that text, or null; on the interface thread only. A storm of traps asks this
/// for each, among what may be many thousands of devices, so the addresses are indexed. The index is made again when
/// the number of devices changes or a device that it names has moved, and when an address is not in it, at most
/// once a second, for a device that was given that address meanwhile.
const CAgentNode* FindAgentByAddress(const QString& address);

/// A free id, or NoAgentId.
AgentId NextAgentId();

/// Stores the device in the settings. A failure is reported to the user.
bool SaveAgentNode(const CAgentNode& device);
bool DeleteAgentRegistryKey(const CAgentNode& device);

RegistryKey AgentRegistryKey(AgentId id);

/// Remember and restore where a device's window stands. One that is minimised or maximised is not remembered.
void SaveAgentFramePlacement(const QWidget& frame, AgentId id);
void RestoreAgentFramePlacement(QWidget& frame, AgentId id);
