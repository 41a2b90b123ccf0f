#include "console/DataFiles.h"

#include <platform/system/Files.h>
#include <zusnmp/SnmpLogFile.h>

QStringList ListDataFiles(const QString& chartFolder, const QString& period)
{
    QStringList paths;
    for (const QString& name : Files::ListFiles(chartFolder, R"(????-??-??.CHT)")) {
        if (name.startsWith(period) && CSnmpLogFile::TimeFromPath(name).isValid())
            paths << chartFolder + '/' + name;
    }
    return paths;
}
