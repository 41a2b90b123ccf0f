#include "tools/discovery/DiscoveryRecords.h"

#include <algorithm>

const CSnmpDevice* FindDevice(const CSnmpDeviceArray& devices, quint32 address)
{
    const auto found = std::ranges::find(devices, address, &CSnmpDevice::Address);
    return found == devices.end() ? nullptr : &*found;
}

bool AddDevice(CSnmpDeviceArray& devices, const CSnmpDevice& device)
{
    if (FindDevice(devices, device.Address))
        return false;
    devices.push_back(device);
    return true;
}
