/*
 * Keeps the open devices in one map; a lookup never inserts, and its pointer lasts until that
 * entry is erased.
 */
#include "core/OpenDevices.h"

std::map<AgentId, CAgentData> OpenAgentMap;

CAgentData* FindOpenAgent(AgentId id)
{
    const auto found = OpenAgentMap.find(id);
    return found == OpenAgentMap.end() ? nullptr : &found->second;
}
