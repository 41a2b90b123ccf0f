#pragma once

#include "core/Paths.h"

class QWidget;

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

/// Whether some device has this device-type text.
bool IsMirUsedByAgent(const QString& text);
void RenameMirInAgents(const QString& oldText, const QString& newText);

/// Whether the device of an open window has the device type at `path`.
bool IsMirOpenInAgentFrame(const QString& path);

/// Has the windows of the devices with that device type, except `skip`, load the requests of the file that
/// `newText` names. The devices keep their subtypes.
void RefreshAgentFramesUsingMir(const QString& savedPath, const QString& newText, const QWidget* skip = nullptr);
