/*
 * Builds the stream names and the header that trending log files share, and opens their period
 * streams for appending.
 */
#include "model/logs/LogFormat.h"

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
    // The identification comes first because ReadIdentification() expects it at the start of the
    // stream. The number of items and the second at which the local day begins follow it.
    WriteIdentification(*info);
    *info << qint32{items} << static_cast<quint32>(day.startOfDay().toSecsSinceEpoch());
    return file;
}

void LogFormat::WriteIdentification(zuStream& stream)
{
    stream.WriteBytes(Identification.toByteArray().leftJustified(IdentificationBytes, '\0'));
    stream << qint32{Version};
}

std::optional<int> LogFormat::ReadIdentification(zuStream& stream)
{
    const QByteArray text = stream.ReadBytes(IdentificationBytes);
    const auto version = stream.Read<qint32>();
    // The stored text is padded with zero bytes, so the comparison stops at the first of them. Any
    // version number is returned as it stands, and the caller decides whether it can read that
    // version.
    return stream.Good() && QByteArrayView(text.constData()) == Identification ? std::optional(version) : std::nullopt;
}

zuStreamPtr LogFormat::OpenPeriodStream(zuStorage& file, int period)
{
    zuStreamPtr stream = file.OpenStream(PeriodStream(period));
    if (!stream)
        return file.CreateStream(PeriodStream(period));
    stream->SeekToEnd();
    return stream;
}
