// The two stored forms of a device: the stream form of the settings, and the archive form of device files.

#include <platform/registry/PasswordProtection.h>
#include <zusnmp/AgentNode.h>

namespace {

constexpr quint16 Magic = 0xFC06;
constexpr quint16 CurrentVersion = 7;
constexpr qint32 Reserved = 0;

// Both forms write numbers and texts alike, so what they share is written once, for a zuStream or a CArchive.
// The stream form of the settings keeps the community protected, as it keeps the passwords; device files carry it
// in the clear, as they always have.

template <typename Record>
void WriteNames(Record& record, const CAgentNode& device, const QString& storedCommunity)
{
    record << device.m_hostWord << device.m_address << storedCommunity << device.m_name << device.m_deviceType
           << device.m_comment << static_cast<quint16>(device.m_iconKind) << device.m_emailAddress
           << device.m_phoneNumber << device.m_placementKey << static_cast<quint16>(device.m_openAtStart);
}

template <typename Record>
void ReadNames(Record& record, CAgentNode& device)
{
    record >> device.m_hostWord >> device.m_address >> device.m_community >> device.m_name >> device.m_deviceType >>
        device.m_comment;
    device.m_iconKind = record.template Read<quint16>();
    record >> device.m_emailAddress >> device.m_phoneNumber >> device.m_placementKey;
    device.m_openAtStart = record.template Read<quint16>() != 0;
}

/// `flag` stands in front of the engine ID, and is another one in each form.
template <typename Record>
void WriteSecurity(Record& record, const CAgentNode& device, bool flag)
{
    const SnmpV3Settings& v3 = device.m_v3;
    record << device.m_securityModel << v3.userName << static_cast<quint32>(v3.authProtocol)
           << ProtectPassword(v3.authPassword) << static_cast<quint32>(v3.privProtocol)
           << ProtectPassword(v3.privPassword) << qint32{flag} << v3.contextEngineId << qint32{v3.localizeKeys}
           << qint32{v3.hexEngineId} << static_cast<quint32>(v3.timeWindow);
}

template <typename Record>
void ReadSecurity(Record& record, CAgentNode& device, int version, bool& flag)
{
    SnmpV3Settings& v3 = device.m_v3;
    record >> device.m_securityModel >> v3.userName;
    v3.authProtocol = static_cast<AuthProtocol>(record.template Read<qint32>());
    v3.authPassword = UnprotectPassword(record.template Read<QString>());
    v3.privProtocol = static_cast<PrivProtocol>(record.template Read<qint32>());
    v3.privPassword = UnprotectPassword(record.template Read<QString>());
    if (version > 6)
        flag = record.template Read<qint32>() != 0;
    record >> v3.contextEngineId;
    v3.localizeKeys = record.template Read<qint32>() != 0;
    v3.hexEngineId = record.template Read<qint32>() != 0;
    const auto window = record.template Read<qint32>();
    v3.timeWindow = window < 1 || window > SnmpV3Settings::MaxTimeWindow ? SnmpV3Settings::MaxTimeWindow : window;
}

template <typename Block>
void ReadBlock(zuStream& stream, Block& block)
{
    if (stream.Read(&block, sizeof block) != sizeof block)
        stream.SetFailed();
}

void Store(CArchive& archive, const CAgentNode& device)
{
    archive << static_cast<quint16>(device.m_snmpVersion) << Reserved;
    WriteNames(archive, device, device.m_community);
    archive.WriteCount(static_cast<quint32>(device.m_rememberedTabs.size()));
    for (const QString& tab : device.m_rememberedTabs)
        archive << tab;
    archive.Write(&device.m_loggingSchedule, sizeof device.m_loggingSchedule);
    // Device files have always carried this flag twice, and never the one for discovering the engine ID.
    WriteSecurity(archive, device, device.m_v3.hexEngineId);
    archive.Write(&device.m_alarmSchedule, sizeof device.m_alarmSchedule);
}

void Restore(CArchive& archive, CAgentNode& device)
{
    const int schema = archive.GetObjectSchema(CurrentVersion);
    device.m_snmpVersion = static_cast<SnmpVersion>(archive.Read<quint16>());
    archive.Read<qint32>();
    ReadNames(archive, device);
    device.m_rememberedTabs.clear();
    for (quint32 left = archive.ReadCount(); left > 0; --left)
        device.m_rememberedTabs << archive.Read<QString>();
    if (schema > 1)
        archive.Read(&device.m_loggingSchedule, sizeof device.m_loggingSchedule);
    if (schema > 3)
        ReadSecurity(archive, device, schema, device.m_v3.hexEngineId);
    if (schema > 4)
        archive.Read(&device.m_alarmSchedule, sizeof device.m_alarmSchedule);
}

} // namespace

void CAgentNode::Save(zuStream& stream) const
{
    stream << Magic << CurrentVersion << Reserved << m_id << static_cast<quint16>(m_snmpVersion);
    WriteNames(stream, *this, ProtectPassword(m_community));
    stream << static_cast<quint16>(m_rememberedTabs.size());
    for (const QString& tab : m_rememberedTabs)
        stream << tab;
    stream.Write(&m_loggingSchedule, sizeof m_loggingSchedule);
    WriteSecurity(stream, *this, m_v3.autoDiscoverEngineId);
    stream.Write(&m_alarmSchedule, sizeof m_alarmSchedule);
}

bool CAgentNode::Load(zuStream& stream)
{
    if (stream.Read<quint16>() != Magic)
        return false;
    const auto version = stream.Read<quint16>();
    if (version > 1)
        stream.Read<qint32>();
    if (version > 0)
        stream >> m_id;
    m_snmpVersion = static_cast<SnmpVersion>(stream.Read<quint16>());
    ReadNames(stream, *this);
    m_community = UnprotectPassword(m_community);
    for (auto left = stream.Read<quint16>(); left > 0 && stream.Good(); --left)
        m_rememberedTabs << stream.Read<QString>();
    if (version > 2)
        ReadBlock(stream, m_loggingSchedule);
    if (version > 3)
        ReadSecurity(stream, *this, version, m_v3.autoDiscoverEngineId);
    if (version > 4)
        ReadBlock(stream, m_alarmSchedule);
    return stream.Good();
}

void CAgentNode::Serialize(CArchive& archive)
{
    if (archive.IsStoring())
        Store(archive, *this);
    else
        Restore(archive, *this);
}
