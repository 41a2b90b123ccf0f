/*
 * Reads a stock file from the shared data folder and writes it whole under the same name in the
 * SNMP folder, replacing an earlier copy.
 */
#include "support/StockData.h"

#include "support/TestEnvironment.h"

#include <platform/system/DataFolder.h>

#include <QFileInfo>

#include <stdexcept>

QString InstallStockFile(const QString& name)
{
    const QString source = DataFolder::SharedPath() + "/stock/" + name;
    if (!QFileInfo::exists(source))
        throw std::runtime_error("no such stock file: " + source.toStdString());
    const QString path = DataFolder::SnmpPath() + '/' + name;
    WriteFile(path, ReadFile(source));
    return path;
}
