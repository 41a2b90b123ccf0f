#pragma once

#include <zusnmp/Export.h>

class CBaseChildFrame;

/// Tells the console how a MIB walk window is made.
ZUSNMP_EXPORT void RegisterWalkDocTemplate();

/// Opens one more such window. Null, after a message, when it cannot be made.
ZUSNMP_EXPORT CBaseChildFrame* AddWalkChildWindow();
