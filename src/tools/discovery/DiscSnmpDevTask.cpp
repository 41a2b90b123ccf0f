#include "tools/discovery/DiscSnmpDevTask.h"

#include "core/DiscoverySettings.h"

namespace {

constexpr auto SysDescr = "1.3.6.1.2.1.1.1";
constexpr auto SysObjectId = "1.3.6.1.2.1.1.2";
constexpr auto SysName = "1.3.6.1.2.1.1.5";
constexpr auto IfNumber = "1.3.6.1.2.1.2.1";

int StoredOr(IntSetting setting, int current)
{
    setting.fallback = current;
    return setting.Get();
}

} // namespace

PreparedCredential::PreparedCredential(const CSnmpCredentialElement& element) : credential(element)
{
    if (element.SnmpVer == SnmpVersion::V3)
        v3 = element.V3.InitSNMPv3Params(element.Community);
}

CDiscSnmpDevTask::CDiscSnmpDevTask(CSnmp& engine, quint32 address) : m_request(engine)
{
    m_request.m_address = address;
}

std::optional<CSnmpDevice> CDiscSnmpDevTask::Run(std::span<const PreparedCredential> credentials,
                                                 const std::stop_token& stop)
{
    // A cancelled session refuses all further requests, so the steps need not look for the stop themselves.
    const std::stop_callback cancel(stop, [this] { m_request.CancelSession(); });
    for (const PreparedCredential& prepared : credentials) {
        if (ProbeCredential(prepared)) {
            const std::optional<CSnmpDevice> device = GetDeviceInfo(prepared.credential);
            return stop.stop_requested() ? std::nullopt : device;
        }
    }
    return std::nullopt;
}

void CDiscSnmpDevTask::ApplyCredential(const PreparedCredential& prepared)
{
    m_request.m_version = prepared.credential.SnmpVer;
    m_request.m_community = prepared.credential.Community;
    m_request.m_v3 = prepared.v3;
}

bool CDiscSnmpDevTask::ProbeCredential(const PreparedCredential& prepared)
{
    m_request.m_timeoutSeconds = StoredOr(DiscoverySettings::Timeout, m_request.m_timeoutSeconds);
    m_request.m_attempts = StoredOr(DiscoverySettings::Attempts, m_request.m_attempts);
    ApplyCredential(prepared);
    return GetOids({SysDescr}).has_value();
}

std::optional<CSnmpDevice> CDiscSnmpDevTask::GetDeviceInfo(const CSnmpCredentialElement& credential)
{
    const std::optional<QStringList> system = GetOids({SysDescr, SysObjectId, SysName});
    if (!system)
        return std::nullopt;
    const std::optional<QStringList> interfaces = GetOids({IfNumber});
    return CSnmpDevice{.Address = m_request.m_address,
                       .SysName = system->value(2),
                       .SysOid = system->value(1),
                       .IfTable = interfaces && !interfaces->value(0).isEmpty(),
                       .Description = system->value(0),
                       .Credential = credential};
}

std::optional<QStringList> CDiscSnmpDevTask::GetOids(const QStringList& oids)
{
    const bool answered = m_request.GetList(oids) && m_request.WaitForCompletion() &&
                          m_request.TaskStatus() == CSnmpRequestWnd::Status::Answered;
    return answered ? std::optional(m_request.ResultRow()) : std::nullopt;
}
