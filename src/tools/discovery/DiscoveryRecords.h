#pragma once

#include "tools/discovery/IpRange.h"

#include <zusnmp/SnmpDevice.h>

using CSnmpCredentialsArray = std::vector<CSnmpCredentialElement>;
using CSnmpDeviceArray = std::vector<CSnmpDevice>;

/// Where discovery looks, and with what.
struct DiscoveryProfile {
    CIpRangeArray ranges{};
    CSnmpCredentialsArray credentials{}; ///< In the order in which they are tried.
};

/// Null when no device has that address.
const CSnmpDevice* FindDevice(const CSnmpDeviceArray& devices, quint32 address);

/// False, and nothing is added, when a device of that address is there already.
bool AddDevice(CSnmpDeviceArray& devices, const CSnmpDevice& device);
