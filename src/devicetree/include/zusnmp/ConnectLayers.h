#pragma once

#include <zusnmp/Export.h>

/// Gives the lower layers of the module the hooks through which they reach the higher ones, such as the open MIB
/// editor and the prompts. For the console's start, before any window opens; calling it again changes nothing.
ZUSNMP_EXPORT void ConnectLayers();
