/*
 * Locates the root of the trending folders, lists the folders inside one and gives the names to
 * show for them.
 */
#include <zusnmp/TrendingFolders.h>

#include "core/Paths.h"

#include <platform/system/Files.h>

#include <QDir>

QString TrendingFolders::Root()
{
    return CombinePath(GetTrendingDir(), "__A");
}

QString TrendingFolders::DisplayName(const QString& folderName)
{
    return folderName.endsWith(Suffix) ? folderName.chopped(Suffix.size()) : folderName;
}

QStringList TrendingFolders::SubFolders(const QString& folder)
{
    // Hidden folders are listed too, but symbolic links are not, so a descent through these names
    // does not follow links.
    QStringList names = QDir(Files::Resolve(folder))
                            .entryList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot | QDir::NoSymLinks,
                                       QDir::Name | QDir::IgnoreCase);
    // The Charts entry is taken out, so callers do not get it as an ordinary subfolder.
    names.removeAll(Charts);
    return names;
}
