#pragma once

#include "tools/discovery/DiscoveryRecords.h"

#include <optional>

/// The profile and the devices of the last run, each in a storage in the default SNMP folder.
///
/// A missing file loads as an empty one, and one that cannot be read as nothing. A failed save leaves the file as it
/// was.
namespace DiscoveryFiles {

QString ProfilePath();
QString DevicesPath();

std::optional<DiscoveryProfile> LoadProfile();
std::optional<CSnmpDeviceArray> LoadDevices();

[[nodiscard]] bool SaveProfile(const DiscoveryProfile& profile);
[[nodiscard]] bool SaveDevices(const CSnmpDeviceArray& devices);

} // namespace DiscoveryFiles
