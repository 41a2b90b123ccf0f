#pragma once

#include <QStringList>

/// Fills the default SNMP folder with the files that come with the program, replacing nothing, and has MIB-II
/// pre-loaded. Once that has succeeded it is not done again, so what the user deletes stays deleted. Gives the files
/// that were not copied.
QStringList InstallStockFiles();
