#pragma once

#include "core/Paths.h"

// A device names its type by a text: a file, relative to the folder of device types or absolute, with or without its
// extension, and then perhaps "/" and a path of subtypes.

/// The native path of the file, with its extension. The subtypes follow it only with `keepSubPath`.
QString GetFullRequestFilePath(const QString& text, bool keepSubPath = false);

/// The file without its extension, and the subtypes from their first "/" on.
FileAndPlace SplitRequestPath(const QString& text);

/// The name of the file, without folder and extension.
QString RequestFileBaseName(const QString& text);

/// Whether the file of this device type is locked for editing, as the MIB editor shows it.
bool IsRequestFileLocked(const QString& text);

/// Locks or unlocks the file at `path`, a device type or a compiled MIB. False when it cannot be written.
[[nodiscard]] bool SetRequestFileLock(const QString& path, bool lock);

/// Whether some device has this device-type text.
bool IsMirUsedByAgent(const QString& text);
void RenameMirInAgents(const QString& oldText, const QString& newText);
