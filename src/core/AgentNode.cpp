/*
 * Holds the parts of a device node that do not depend on its stored format: copying, reading from
 * a storage, and the values needed to talk to the agent.
 */
#include <platform/app/Settings.h>
#include <platform/storage/zuStorage.h>
#include <zusnmp/AgentNode.h>

const ArchiveClass CAgentNode::Class = ArchiveClass::Of<CAgentNode>("CAgentNode", 7);

CAgentNode::CAgentNode(QString name, QString address, QString community, QString deviceType, QString comment,
                       int iconKind)
{
    m_name = std::move(name);
    m_address = std::move(address);
    m_community = std::move(community);
    m_deviceType = std::move(deviceType);
    m_comment = std::move(comment);
    m_iconKind = iconKind;
}

CAgentNode::CAgentNode(const CAgentNode& other)
    : AgentSettings(other), CItemData(other), CSerializable(other), m_id(other.m_id), m_hostWord(other.m_hostWord),
      m_placementKey(other.m_placementKey), m_openAtStart(other.m_openAtStart), m_rememberedTabs(other.m_rememberedTabs)
{}

// Takes over the settings alone. The id, the placement key, the open flag and the remembered tabs
// stay those of the target, whereas the copy constructor carries them along.
CAgentNode& CAgentNode::operator=(const CAgentNode& other)
{
    AgentSettings::operator=(other);
    return *this;
}

// Null when the storage has no such stream or when Load() refuses it.
std::unique_ptr<CAgentNode> CAgentNode::GetAgentProperties(const zuStorage& storage)
{
    const zuStreamPtr stream = storage.OpenStream("AgentProp");
    auto device = std::make_unique<CAgentNode>();
    return stream && device->Load(*stream) ? std::move(device) : nullptr;
}

quint16 CAgentNode::GetNextTrapIndex()
{
    // When the counter wraps to 0 it moves on to 1, so 0 is never handed out.
    if (++m_trapCounter == 0)
        m_trapCounter = 1;
    return m_trapCounter;
}

void CAgentNode::InitSNMPv3Params()
{
    m_v3Params = m_v3.InitSNMPv3Params(m_community);
}

SnmpEndpoint CAgentNode::Endpoint() const
{
    return {m_numericAddress, static_cast<quint16>(Settings::AgentPort.Get())};
}
