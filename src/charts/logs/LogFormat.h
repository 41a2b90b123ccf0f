#pragma once

#include <platform/storage/zuStorage.h>
#include <zusnmp/PollPeriod.h>

#include <QDate>

#include <optional>
#include <span>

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
zuStreamPtr Open5minStream(zuStorage& file, int period);

void WritePoll(zuStream& stream, quint32 time, std::span<const double> values);

/// Reads as many values as the poll has. False at the end, and for a record that is cut.
bool ReadPoll(zuStream& stream, SnmpLogPoll& poll);

} // namespace LogFormat
