#pragma once

#include "core/Paths.h"
#include "model/logs/LogFormat.h"

#include <platform/system/Files.h>
#include <zusnmp/SnmpLogFile.h>

#include <gtest/gtest.h>

/// The stock chart that the devices of these tests record.
inline const QString RecordedChart = QStringLiteral("Charts/Interface 1/Traffic");

/// All that a device's log of that chart holds: each row's values, then its time.
inline QList<double> LoggedRows(const QString& trendingFolder, const QString& device)
{
    const QString folder = CombinePath(trendingFolder, "__A/" + device + "~~/__C/Interface 1/Traffic~~");
    CSnmpLogFile log;
    for (const QString& name : Files::ListFiles(folder, LogFormat::DataFilePattern))
        EXPECT_TRUE(log.LoadRawPolls(CombinePath(folder, name))) << qPrintable(device + ' ' + name);
    return log.TakePolls();
}
