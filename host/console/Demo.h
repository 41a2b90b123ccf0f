#pragma once

class DeviceTree;

/// Unless there are devices already, adds one for the agent on this machine and opens its system list and its
/// interface table.
void OpenDemoDevice(DeviceTree& tree);
