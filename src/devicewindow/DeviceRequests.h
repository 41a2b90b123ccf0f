#pragma once

#include <zusnmp/AgentId.h>

class CPadDoc;
struct CAgentData;

/// Loads the requests of an open device and lists them below its item. False when its request file cannot be read.
bool LoadRequestItems(CAgentData& open);

/// Runs again the requests whose tabs were open when the device's window last closed.
void ReopenRememberedRequests(CAgentData& open);

/// Loads the requests of the document's device anew, replaces their items and reopens the remembered tabs. The
/// tabs of the old requests must be gone.
void ReloadAgentRequestTree(CPadDoc& document);

/// For the device window as it closes: frees the device's requests and removes their items.
void CloseAgentRequests(AgentId id);
