#include <platform/archive/FieldExchange.h>
#include <platform/registry/PasswordProtection.h>
#include <zusnmp/AgentNode.h>

namespace {

constexpr quint16 Magic = 0xFC06;
constexpr quint16 CurrentVersion = 7;
constexpr qint32 Reserved = 0;

// What each version added. Both forms count their versions alike from the security settings on.
constexpr int StreamFirstWithId = 1;
constexpr int StreamFirstWithReserved = 2;
constexpr int StreamFirstWithLoggingSchedule = 3;
constexpr int ArchiveFirstWithLoggingSchedule = 2;
constexpr int FirstWithSecurity = 4;
constexpr int FirstWithAlarmSchedule = 5;
constexpr int FirstWithFlagBeforeEngineId = 7;

/// A password or a community, stored protected.
template <typename Exchange, typename Text>
void ExchangeSecret(Exchange& io, Text& secret)
{
    QString stored;
    if constexpr (!Exchange::Reading)
        stored = ProtectPassword(secret);
    io(stored);
    if constexpr (Exchange::Reading)
        secret = UnprotectPassword(stored);
}

/// The stream form keeps the community protected, as it keeps the passwords; device files carry it in the clear, as
/// they always have.
template <typename Exchange, typename Device>
void ExchangeNames(Exchange& io, Device& device)
{
    io(device.m_hostWord, device.m_address);
    if constexpr (Exchange::InArchive)
        io(device.m_community);
    else
        ExchangeSecret(io, device.m_community);
    io(device.m_name, device.m_deviceType, device.m_comment);
    io.template As<quint16>(device.m_iconKind);
    io(device.m_emailAddress, device.m_phoneNumber, device.m_placementKey);
    io.template As<quint16>(device.m_openAtStart);
}

template <typename Exchange, typename Device>
void ExchangeSecurity(Exchange& io, Device& device)
{
    auto& v3 = device.m_v3;
    io(device.m_securityModel, v3.userName);
    io.template As<qint32>(v3.authProtocol);
    ExchangeSecret(io, v3.authPassword);
    io.template As<qint32>(v3.privProtocol);
    ExchangeSecret(io, v3.privPassword);
    // The flag in front of the engine ID is another one in each form. Device files have always carried the
    // hexadecimal flag twice, and never the one for discovering the engine ID.
    auto& flag = Exchange::InArchive ? v3.hexEngineId : v3.autoDiscoverEngineId;
    if (io.Version() >= FirstWithFlagBeforeEngineId)
        io.template As<qint32>(flag);
    io(v3.contextEngineId);
    io.template As<qint32>(v3.localizeKeys, v3.hexEngineId, v3.timeWindow);
    if constexpr (Exchange::Reading) {
        if (v3.timeWindow < 1 || v3.timeWindow > SnmpV3Settings::MaxTimeWindow)
            v3.timeWindow = SnmpV3Settings::MaxTimeWindow;
    }
}

} // namespace

/// The stream form of the settings is a device's record in the registry; the archive form is that of device files,
/// which have no id.
template <typename Exchange, typename Device>
void CAgentNode::ExchangeFields(Exchange& io, Device& device)
{
    const int version = io.Version();
    qint32 reserved = Reserved;
    if constexpr (!Exchange::InArchive) {
        if (version >= StreamFirstWithReserved)
            io(reserved);
        if (version >= StreamFirstWithId)
            io(device.m_id);
    }
    io.template As<quint16>(device.m_snmpVersion);
    if constexpr (Exchange::InArchive)
        io(reserved);
    ExchangeNames(io, device);
    io.TextList(device.m_rememberedTabs);
    if (version >= (Exchange::InArchive ? ArchiveFirstWithLoggingSchedule : StreamFirstWithLoggingSchedule))
        io.Bytes(device.m_loggingSchedule);
    if (version >= FirstWithSecurity)
        ExchangeSecurity(io, device);
    if (version >= FirstWithAlarmSchedule)
        io.Bytes(device.m_alarmSchedule);
}

void CAgentNode::Save(zuStream& stream) const
{
    stream << Magic << CurrentVersion;
    WriteFields(stream, *this, CurrentVersion);
}

bool CAgentNode::Load(zuStream& stream)
{
    if (stream.Read<quint16>() != Magic)
        return false;
    const std::optional<int> version = ReadKnownVersion(stream, CurrentVersion);
    if (!version)
        return false;
    ReadFields(stream, *this, *version);
    return stream.Good();
}

void CAgentNode::Serialize(CArchive& archive)
{
    ExchangeInArchive(archive, *this, archive.GetObjectSchema(CurrentVersion));
}
