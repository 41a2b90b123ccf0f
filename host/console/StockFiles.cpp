/*
 * Copies the stock folder's tree into the SNMP folder and records success in a flag that makes
 * later calls return at once. While any copy fails the flag stays false, so the next call tries
 * again.
 */
#include "console/StockFiles.h"

#include <platform/app/Settings.h>
#include <platform/system/DataFolder.h>
#include <platform/system/Files.h>
#include <zusnmp/Preload.h>

#include <QDirIterator>

namespace {

constexpr FlagSetting StockInstalled{"General", "StockFilesInstalled", false};

bool Install(const QString& from, const QString& to)
{
    // An existing target counts as installed, so a repeated attempt does not overwrite it.
    return Files::Exists(to) || (Files::CreateFolderPath(QFileInfo(to).path()) && Files::Copy(from, to));
}

} // namespace

QStringList InstallStockFiles()
{
    const QDir stock(DataFolder::SharedPath() + "/stock");
    if (StockInstalled.Get() || !stock.exists())
        return {};

    QStringList failed;
    for (QDirIterator files(stock.path(), QDir::Files, QDirIterator::Subdirectories); files.hasNext();) {
        const QString name = stock.relativeFilePath(files.next());
        if (!Install(files.filePath(), DataFolder::SnmpPath() + '/' + name))
            failed << name;
    }
    // A pre-load list that already has entries is left alone.
    if (RegGetPreloadMics().isEmpty())
        RegSavePreloadMics({"rfc1213"});
    StockInstalled.Set(failed.isEmpty());
    return failed;
}
