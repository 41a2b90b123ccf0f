#pragma once

#include "mibcompiler/MibModule.h"

/// Whether it is one of the SMI's own modules, whose definitions are built in and never read from files.
bool IsDefaultModule(const QString& name);

/// Those definitions: the conventions that every compilation knows, and the registration points of the SMI.
const MibModule& BuiltInModule();
