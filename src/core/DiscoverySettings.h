#pragma once

#include <platform/app/Settings.h>

/// The options of device discovery.
namespace DiscoverySettings {

inline constexpr auto Section = "General\\SnmpDiscovery";

/// How many addresses are probed at a time.
inline constexpr IntSetting PoolSize{Section, "DefaultSnmpDiscoveryPoolSize", 30, 1, 1000};

/// In seconds.
inline constexpr IntSetting Timeout{Section, "Timeout", 5, 1, 99};
inline constexpr IntSetting Attempts{Section, "Attempt", 1, 1, 10};

/// What a discovered device becomes when it is added to the tree.
inline constexpr TextSetting DeviceType{Section, "DefaultSnmpRequestsFile", "RFC1213"};

} // namespace DiscoverySettings
