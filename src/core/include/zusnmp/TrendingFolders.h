#pragma once

#include <zusnmp/Export.h>

#include <QString>

/// The layout of the trending folder. Devices and charts may lie in grouping folders of any depth.
///
///     __A/Router~~/2026-03-07.HST               a device's event logs
///     __A/Router~~/__C/Traffic~~/2026-03-07.CHT   a chart's trending log
namespace TrendingFolders {

inline const QString Charts = QStringLiteral("__C");

/// Ends the name of a device's or a chart's folder.
inline const QString Suffix = QStringLiteral("~~");

/// The folder of all devices. It need not exist.
ZUSNMP_EXPORT QString Root();

/// The device or chart whose folder has that name; a grouping folder's name stays as it is.
ZUSNMP_EXPORT QString DisplayName(const QString& folderName);

/// The sub-folders, in order, without links (which could lead in circles, or elsewhere) and without Charts.
ZUSNMP_EXPORT QStringList SubFolders(const QString& folder);

} // namespace TrendingFolders
