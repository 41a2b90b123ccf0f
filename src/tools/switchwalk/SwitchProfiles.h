#pragma once

#include "tools/profiles/ProfileFile.h"

/// The file of the CWalkSwitchProfile records.
inline ProfileFile SwitchProfiles()
{
    return ProfileFile("SwitchProfiles.dat");
}
