#pragma once

#include <zusnmp/AgentId.h>

class CPadDoc;
struct CAgentData;

/// Loads the requests of an open device and lists them below its item. False when its request file cannot be read.
bool LoadRequestItems(CAgentData& open);

/// The document of the device's open window; null when it has none.
CPadDoc* FindOpenDocument(AgentId id);

/// Runs again in the device's window the requests whose tabs were open when it last closed.
void ReopenRememberedRequests(CAgentData& open, CPadDoc& document);

/// Loads the requests of the document's device anew, replaces their items and reopens the remembered tabs. The
/// tabs of the old requests must be gone.
void ReloadAgentRequestTree(CPadDoc& document);

/// For the device window as it closes: frees the device's requests and removes their items.
void CloseAgentRequests(AgentId id);
