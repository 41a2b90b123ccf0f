#pragma once

#include <platform/storage/zuStorage.h>

#include <QDate>

#include <optional>

// What the writer, the reader and the converter of trending logs agree on.
namespace LogFormat {

inline constexpr int SecondsPerPeriod = 300;
inline constexpr int MaxItems = 65535;

inline const QString FileInfoStream = QStringLiteral("File Info");
inline const QString DataFilePattern = QStringLiteral(R"(????-??-??.CHT)");

QString DataFilePath(const QString& folder, QDate day);

/// The stream of a five-minute period, or of a two-hour block in a monthly file.
QString PeriodStream(int index);

/// A daily data file with its "File Info", not committed yet.
zuStoragePtr CreateLogFile(const QString& path, int items, QDate day);

/// The identification and the version, with which the "File Info" of every log file begins.
void WriteIdentification(zuStream& stream);

/// The version, or nothing for another identification.
std::optional<int> ReadIdentification(zuStream& stream);
inline constexpr int Version = 2;

/// The stream of a period, created when it is missing, positioned for appending.
zuStreamPtr OpenPeriodStream(zuStorage& file, int period);

} // namespace LogFormat
