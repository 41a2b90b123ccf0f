#pragma once

#include <QString>

// A device is asked at its address and at the agent port of the options, which every device shares. The dialogs
// that take the address of a device refuse one typed with a port, and say where the port is set.

/// "127.0.0.1:24161" or "router:161". An IPv6 address such as "::1" has no port in this sense.
bool HasPort(const QString& address);

/// The message with which those dialogs refuse it.
QString PortRefusal();
