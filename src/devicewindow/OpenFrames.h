#pragma once

class QString;
class QWidget;

// The open device windows, as seen by the files of device types that they show.

/// Whether the device of an open window has the device type at `path`.
bool IsMirOpenInAgentFrame(const QString& path);

/// Has the windows of the devices with that device type, except `skip`, load the requests of the file that
/// `newText` names. The devices keep their subtypes.
void RefreshAgentFramesUsingMir(const QString& savedPath, const QString& newText, const QWidget* skip = nullptr);
