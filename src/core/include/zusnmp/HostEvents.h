#pragma once

#include <platform/system/UserEvent.h>

struct CSnmpDevice;

// What the module tells the console's main window, besides the SnmpEvent of EventRecord.h.

/// Posted when a device window closes. The payload is the device's host word.
using AgentFrameClosedEvent = UserEvent<1989, quint16>;

/// Sent when the user wants a discovered device in the device tree. The record stays the sender's.
using AddDiscoveredDeviceEvent = UserEvent<606, const CSnmpDevice*>;
