#pragma once

#include "mibcompiler/MibModule.h"

#include <optional>

// The module file (.MIM), which keeps one parsed module so that others can import it without its source.

/// The file appears complete or not at all. `path` is spelled as on disk, and its folder has been swept
/// (zuStorage::CreateInSweptFolder).
[[nodiscard]] bool CreateMimModule(const QString& path, const MibModule& module);

/// Nothing when the file does not open. Entries that do not load are passed over.
std::optional<MibModule> LoadMimModule(const QString& path);
