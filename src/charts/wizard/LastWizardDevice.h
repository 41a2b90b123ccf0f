#pragma once

#include <zusnmp/WalkSwitchProfile.h>

/// The address and credentials with which the chart wizard was last used.
CWalkSwitchProfile LoadLastWizardDevice();

/// The community and the passwords are stored protected. False when nothing could be stored.
[[nodiscard]] bool SaveLastWizardDevice(const CWalkSwitchProfile& device);
