#pragma once

#include <platform/snmp/AsnAny.h>

#include <QString>

/// The text of a value that a device sent, by the syntax that the pre-loaded MIBs give its object, as a list shows the
/// value of its own object (ValueText()): a MAC address in hexadecimal whatever its bytes. While the MIBs are loading,
/// and for a name that they do not define, it is the text of a value of an unknown object. From any thread.
QString ReceivedValueText(const SnmpVarBind& binding);
