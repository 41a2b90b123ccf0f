// The copies of a chart's model that lie in its log folder.

#include <zusnmp/ChartProperties.h>

#include "core/Dates.h"
#include "core/Paths.h"
#include "model/charts/OldLogLayout.h"
#include "model/logs/LogFormat.h"

#include <platform/system/Files.h>
#include <zusnmp/Documents.h>
#include <zusnmp/SnmpLogFile.h>

#include <QFile>
#include <QtEndian>

namespace {

constexpr int HoursPerDay = 24;
constexpr auto ExchangeFileName = "~RqPr~.dat";

// The backslashes keep the compiler from seeing trigraphs.
constexpr auto DailyStatisticsFiles = "D?\?\?\?-?\?-??.CHT";
constexpr auto MonthlyStatisticsFiles = "M?\?\?\?-??.CHT";

std::unique_ptr<CChartProperties> ReadModel(QByteArray bytes)
try {
    return CArchive(bytes, CArchive::Load).ReadObject<CChartProperties>();
} catch (const CArchiveException&) {
    return nullptr;
}

/// An archived time has 32 bits, or else a mark and 64 bits.
std::optional<qint64> ReadTime(QByteArray bytes)
try {
    constexpr quint32 WideTimeMark = 0x8000000A;
    CArchive archive(bytes, CArchive::Load);
    const auto first = archive.Read<quint32>();
    return first == WideTimeMark ? archive.Read<qint64>() : first;
} catch (const CArchiveException&) {
    return std::nullopt;
}

std::optional<double> EndOfFirstHour(const CompoundElement& storage)
{
    for (const QString& name : OldLogHourStreams()) {
        const CompoundElement* hour = storage.OpenStream(name);
        if (hour && hour->Data().size() >= qsizetype(sizeof(double)))
            return qFromLittleEndian<double>(hour->Data().constEnd() - sizeof(double));
    }
    return std::nullopt;
}

/// False also when that cannot be told: history is not erased on a guess.
bool HoldsOtherItems(const QString& dataFile, const CChartProperties& chart)
{
    CSnmpLogFile log;
    if (!log.Open(dataFile)) {
        const auto model = CChartProperties::GetChartProperties(dataFile);
        return model && model->ItemValuesDifferent(chart.m_Items);
    }
    const bool hasModel = log.m_ChartProps.ItemCount() > 0;
    return log.ItemCount() != chart.ItemCount() || (hasModel && log.m_ChartProps.ItemValuesDifferent(chart.m_Items));
}

} // namespace

QStringList OldLogHourStreams()
{
    QStringList names;
    for (int hour = 0; hour < HoursPerDay; ++hour)
        names << QString::asprintf("%02d", hour);
    return names;
}

std::unique_ptr<CChartProperties> CChartProperties::GetChartProperties(const CompoundElement& storage)
{
    const CompoundElement* stream = OpenTreeRootStream(storage, "ChartProp");
    return stream ? ReadModel(stream->Data()) : nullptr;
}

std::unique_ptr<CChartProperties> CChartProperties::GetChartProperties(const QString& path)
{
    const std::unique_ptr<CompoundFile> document = OpenDoc(path);
    return document ? GetChartProperties(*document) : nullptr;
}

std::unique_ptr<CChartProperties> CChartProperties::GetChartProperties_New(const QString& path)
{
    CSnmpLogFile log;
    return log.Open(path) ? std::make_unique<CChartProperties>(log.m_ChartProps) : nullptr;
}

std::unique_ptr<CChartProperties> CChartProperties::LoadChartProperties(const QString& path)
{
    QFile file(Files::Resolve(path));
    return file.open(QIODevice::ReadOnly) ? ReadModel(file.readAll()) : nullptr;
}

std::optional<QDateTime> CChartProperties::GetChartDate(const CompoundElement& storage)
{
    const CompoundElement* stream = storage.OpenStream("Date");
    const std::optional<qint64> stored = stream ? ReadTime(stream->Data()) : std::nullopt;
    if (!stored)
        return std::nullopt;

    // A date may have been stored on the wrong side of midnight.
    const std::optional<double> poll = EndOfFirstHour(storage);
    const auto day = static_cast<double>(*stored);
    const bool late = poll && *poll < day && *poll >= day - SecondsPerDay;
    return QDateTime::fromSecsSinceEpoch(*stored).addSecs(late ? -SecondsPerDay : 0);
}

void CChartProperties::LogChartProp() const
{
    if (m_strLogDir.isEmpty())
        return;
    const QString path = CombinePath(m_strLogDir, ExchangeFileName);
    if (const auto logged = LoadChartProperties(path); logged && !ItemsChanged(*logged))
        return;

    QByteArray bytes;
    CArchive(bytes, CArchive::Store).WriteObject(this);
    if (Files::CreateFolderPath(m_strLogDir) && Files::WriteWhole(path, bytes))
        SynchronizeLogs();
}

void CChartProperties::SynchronizeLogs() const
{
    const auto pathOf = [this](const QString& name) { return Files::Resolve(CombinePath(m_strLogDir, name)); };
    bool deleted = false;
    for (const QString& name : Files::ListFiles(m_strLogDir, LogFormat::DataFilePattern)) {
        if (HoldsOtherItems(pathOf(name), *this))
            deleted |= QFile::remove(pathOf(name));
    }
    if (deleted) {
        for (const QString& name : Files::ListFiles(m_strLogDir, DailyStatisticsFiles) +
                                       Files::ListFiles(m_strLogDir, MonthlyStatisticsFiles))
            QFile::remove(pathOf(name));
    }

    // Last, because the data files are judged by the model in it.
    if (const QString settings = CSnmpLogFile::SettingsPath(m_strLogDir); Files::Exists(settings))
        CSnmpLogFile::SaveLogSettingsFile(settings, *this);
}
