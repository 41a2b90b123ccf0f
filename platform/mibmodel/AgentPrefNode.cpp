/*
 * Serialises the node as its m_version alone, in either direction.
 */
#include <platform/mibmodel/AgentPrefNode.h>

const ArchiveClass CAgentPrefNode::Class = ArchiveClass::Of<CAgentPrefNode>("CAgentPrefNode", 1);

void CAgentPrefNode::Serialize(CArchive& archive)
{
    archive.Exchange(m_version);
}
