#pragma once

#include <platform/storage/zuStorage.h>
#include <zusnmp/Export.h>

#include <QStringList>

/// These open a compiled MIB or a device type, whatever the letter case of its path; null when it is missing or no such
/// file. One in the old format is converted first, on the interface thread behind the please-wait dialog.
ZUSNMP_EXPORT zuStoragePtr OpenMic(const QString& path, StorageMode mode = StorageMode::Read);
ZUSNMP_EXPORT zuStoragePtr OpenMir(const QString& path, StorageMode mode = StorageMode::Read);

/// These convert a file of the old format, which is kept beside the new one. False leaves it in its place.
bool ConvertMicFile(const QString& path);
bool ConvertMirFile(const QString& path);

/// The same for the files of a folder, which are named without their extension.
ZUSNMP_EXPORT void ConvertMicFiles(const QString& folder, const QStringList& names);
ZUSNMP_EXPORT void ConvertMirFiles(const QString& folder, const QStringList& names);
