#pragma once

#include <zusnmp/AgentId.h>
#include <zusnmp/Export.h>

// The devices, as the console loads and keeps them. It calls LoadAgents(), OnTreeAgent_SetFirstAgentTreeImage()
// (AgentItems.h) and AddAgents() (DeviceTree.h) first, in this order, and UnLoadAgents() last. All belong to the
// interface thread.

/// Loads the devices from the settings; the first time, from the old device files.
ZUSNMP_EXPORT void LoadAgents();
ZUSNMP_EXPORT void LoadAgentsFromRegistry();

/// The device windows must be gone.
ZUSNMP_EXPORT void UnLoadAgents();

ZUSNMP_EXPORT void SaveAgentToRegistry(AgentId id, bool openAtStart);
