#pragma once

#include <platform/snmp/SnmpRequestWnd.h>
#include <zusnmp/SnmpDevice.h>

#include <optional>
#include <span>
#include <stop_token>

/// A credential with its SNMPv3 keys, which are too slow to derive for every address.
struct PreparedCredential {
    explicit PreparedCredential(const CSnmpCredentialElement& element);

    CSnmpCredentialElement credential;
    SNMPv3_PARAMS v3;
};

/// The probing of one address, on a thread that may block.
class CDiscSnmpDevTask {
public:
    CDiscSnmpDevTask(CSnmp& engine, quint32 address);

    /// The device, with the first credential that it answers. A stop ends the task at once, without one.
    std::optional<CSnmpDevice> Run(std::span<const PreparedCredential> credentials, const std::stop_token& stop);

private:
    void ApplyCredential(const PreparedCredential& prepared);
    bool ProbeCredential(const PreparedCredential& prepared);
    std::optional<CSnmpDevice> GetDeviceInfo(const CSnmpCredentialElement& credential);

    /// The values, or nothing without an answer.
    std::optional<QStringList> GetOids(const QStringList& oids);

    CSnmpRequestWnd m_request;
};
