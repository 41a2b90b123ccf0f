#pragma once

#include <platform/system/UserEvent.h>

// What the workers of a walk window post to it.

using WalkJobEndedEvent = UserEvent<100>;
using WalkEndedEvent = UserEvent<101>;
