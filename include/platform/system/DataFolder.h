#pragma once

#include <QString>

/// Where the user's settings, key and SNMP files live.
namespace DataFolder {

/// $TARVENOR_HOME, by default $XDG_DATA_HOME/tarvenor. It is created, owner-only, when it is missing.
QString Path();

/// The default SNMP folder, inside Path(). It is created when it is missing.
QString SnmpPath();

/// The read-only files that come with the program: "stock" and "doc" lie in it.
QString SharedPath();

} // namespace DataFolder
