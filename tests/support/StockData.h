#pragma once

#include <QString>

/// Puts a writable copy of a stock file, such as "RFC1213.MIR", into the default SNMP folder and gives its path.
QString InstallStockFile(const QString& name);
