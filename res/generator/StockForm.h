#pragma once

#include "ObjectCatalog.h"

#include <platform/mibmodel/LTreeNode.h>

/// Adds the form that a source describes, with the objects that its controls show.
void AddForm(LTreeNode& folder, const Outline& source, const ObjectCatalog& catalog);
