#include "charts/wizard/LastWizardDevice.h"

#include <platform/registry/PasswordProtection.h>
#include <platform/registry/RegistryKey.h>

#include <stdexcept>

namespace {

RegistryKey Key()
{
    return RegistryKey::Tarvenor("SNMPWalk");
}

} // namespace

CWalkSwitchProfile LoadLastWizardDevice()
{
    const RegistryKey key = Key();
    CWalkSwitchProfile device;
    device.m_address = key.GetString("IpAddress");
    device.m_community = UnprotectPassword(key.GetString("Community"));
    device.m_version = static_cast<SnmpVersion>(key.GetInt("SnmpVersion"));
    device.m_v3 = {.userName = key.GetString("UserName"),
                   .authProtocol = static_cast<AuthProtocol>(key.GetInt("AuthProto")),
                   .authPassword = UnprotectPassword(key.GetString("AuthPwd")),
                   .privProtocol = static_cast<PrivProtocol>(key.GetInt("PrivProto")),
                   .privPassword = UnprotectPassword(key.GetString("PrivPwd")),
                   .localizeKeys = key.GetInt("LocalizeKeys") != 0,
                   .autoDiscoverEngineId = key.GetInt("AutoDiscoverContextEngineId") != 0,
                   .hexEngineId = key.GetInt("HexContextEngineId") != 0,
                   .contextEngineId = key.GetString("ContextEngineId"),
                   .timeWindow = key.GetInt("TimeWindow", SnmpV3Settings::MaxTimeWindow)};
    return device;
}

bool SaveLastWizardDevice(const CWalkSwitchProfile& device)
{
    const SnmpV3Settings& v3 = device.m_v3;
    QString community;
    QString authPassword;
    QString privPassword;
    try {
        community = ProtectPassword(device.m_community);
        authPassword = ProtectPassword(v3.authPassword);
        privPassword = ProtectPassword(v3.privPassword);
    } catch (const std::runtime_error&) {
        return false;
    }

    const RegistryKey key = Key();
    Registry::Batch batch;
    key.SetString("IpAddress", device.m_address);
    key.SetString("Community", community);
    key.SetInt("SnmpVersion", static_cast<int>(device.m_version));
    key.SetString("UserName", v3.userName);
    key.SetInt("AuthProto", static_cast<int>(v3.authProtocol));
    key.SetString("AuthPwd", authPassword);
    key.SetInt("PrivProto", static_cast<int>(v3.privProtocol));
    key.SetString("PrivPwd", privPassword);
    key.SetInt("LocalizeKeys", v3.localizeKeys);
    key.SetInt("AutoDiscoverContextEngineId", v3.autoDiscoverEngineId);
    key.SetInt("HexContextEngineId", v3.hexEngineId);
    key.SetString("ContextEngineId", v3.contextEngineId);
    key.SetInt("TimeWindow", v3.timeWindow);
    return batch.Commit();
}
