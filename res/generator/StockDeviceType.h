#pragma once

#include "ObjectCatalog.h"

#include <platform/mibmodel/LTreeNode.h>

/// The device type that a source describes, as WriteDeviceType() takes it, still without a title.
std::unique_ptr<LTreeNode> BuildDeviceType(const Outline& source, const ObjectCatalog& catalog);
