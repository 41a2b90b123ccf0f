#pragma once

#include <QtGlobal>

/// The file of enterprise numbers: record n has the name of enterprise n, ended by a NUL or a backslash.
namespace EnterpriseFile {

inline constexpr auto Name = "enterprise-numbers.dat";
inline constexpr qint64 RecordSize = 100;
inline constexpr qint64 NameOffset = 7;
inline constexpr qint64 NameSize = 91;

} // namespace EnterpriseFile
