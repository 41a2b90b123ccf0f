#pragma once

#include <platform/registry/RegistryKey.h>
#include <zusnmp/AgentNode.h>

#include <QRect>

#include <map>
#include <optional>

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

/// Where a device's window stands, as the settings keep it. Nothing is given for a rectangle that is malformed,
/// empty or too far out; one that stands above the screen is moved down to its top.
void StoreAgentFrameRect(AgentId id, const QRect& place);
std::optional<QRect> StoredAgentFrameRect(AgentId id);
