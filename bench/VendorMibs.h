#pragma once

#include <QStringList>

/// Writes `count` MIB modules into `folder` and gives their paths, in an order whose every start imports only what
/// precedes it. They are shaped like the MIBs of device makers: each maker has a module that places its branch and
/// one of textual conventions, which all of its product modules import; a product module has scalars, a few tables
/// with long descriptions and enumerations, notifications and its groups. The same count always gives the same files.
/// Empty when a file cannot be written.
QStringList WriteVendorMibs(const QString& folder, int count);
