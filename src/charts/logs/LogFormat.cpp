/*
 * Writes and reads the parts of a trending log: a file for each day with a "File Info" stream, and
 * numbered streams to which polls are appended. A poll is stored without a count of its values, so
 * a reader must size SnmpLogPoll::values before it calls ReadPoll().
 */
#include "charts/logs/LogFormat.h"

#include "core/Paths.h"

#include <QDateTime>

namespace {

constexpr QByteArrayView Identification("Brenvatic SNMP Log File");
constexpr int IdentificationBytes = 40;

} // namespace

QString LogFormat::DataFilePath(const QString& folder, QDate day)
{
    return CombinePath(folder, day.toString(Qt::ISODate) + ".CHT");
}

QString LogFormat::PeriodStream(int index)
{
    return 'P' + QString::number(index);
}

zuStoragePtr LogFormat::CreateLogFile(const QString& path, int items, QDate day)
{
    zuStoragePtr file = zuStorage::Create(path);
    const zuStreamPtr info = file ? file->CreateStream(FileInfoStream) : nullptr;
    if (!info)
        return nullptr;
    WriteIdentification(*info);
    *info << qint32{items} << static_cast<quint32>(day.startOfDay().toSecsSinceEpoch());
    return file;
}

void LogFormat::WriteIdentification(zuStream& stream)
{
    // The 23 characters are padded with 17 zero bytes, which puts the version at byte 40.
    stream.WriteBytes(Identification.toByteArray().leftJustified(IdentificationBytes, '\0'));
    stream << qint32{Version};
}

std::optional<int> LogFormat::ReadIdentification(zuStream& stream)
{
    const QByteArray text = stream.ReadBytes(IdentificationBytes);
    const auto version = stream.Read<qint32>();
    // The text is compared up to its first zero byte, so the padding does not count.
    return stream.Good() && QByteArrayView(text.constData()) == Identification ? std::optional(version) : std::nullopt;
}

zuStreamPtr LogFormat::Open5minStream(zuStorage& file, int period)
{
    zuStreamPtr stream = file.OpenStream(PeriodStream(period));
    if (!stream)
        return file.CreateStream(PeriodStream(period));
    // An existing period is continued behind its last poll.
    stream->SeekToEnd();
    return stream;
}

void LogFormat::WritePoll(zuStream& stream, quint32 time, std::span<const double> values)
{
    stream << time;
    stream.Write(values.data(), static_cast<qint64>(values.size_bytes()));
}

bool LogFormat::ReadPoll(zuStream& stream, SnmpLogPoll& poll)
{
    // With 3 values, a record is 4 + 3 * 8 = 28 bytes.
    const auto bytes = static_cast<qint64>(std::span(poll.values).size_bytes());
    return stream.Read(&poll.dwTime, sizeof poll.dwTime) == sizeof poll.dwTime &&
           stream.Read(poll.values.data(), bytes) == bytes;
}
