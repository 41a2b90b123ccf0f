// A log of the old layout is an OLE compound file with the chart model and one stream of rows per hour.

#include <zusnmp/SnmpLogFile.h>

#include "core/Dates.h"
#include "core/Paths.h"
#include "model/charts/OldLogLayout.h"
#include "model/logs/LogFormat.h"

#include <zusnmp/Documents.h>

#include <QTimeZone>

#include <cmath>

using namespace LogFormat;

namespace {

constexpr double TicksPerSecond = 100;

/// What turns the local daylight saving time of that day into standard time.
int DaylightBias(QDate day)
{
    const QTimeZone zone = QTimeZone::systemTimeZone();
    return -std::max(zone.daylightTimeOffset(day.startOfDay()), zone.daylightTimeOffset(day.endOfDay()));
}

/// A stored time is seconds since 1970 or, when it lies before the file's day, a time of day in ticks.
std::optional<quint32> ToPollTime(double stored, qint64 midnight)
{
    if (!(stored >= 0 && stored <= std::numeric_limits<quint32>::max()))
        return std::nullopt;
    if (stored >= static_cast<double>(midnight))
        return static_cast<quint32>(stored);
    return static_cast<quint32>(midnight + static_cast<quint32>(stored / TicksPerSecond) % SecondsPerDay);
}

/// Every row goes to a period that readers reach: midnight and the rest of the first five minutes to the first
/// one, and a row of a later day to the last, after the rows of the file's own day.
int PeriodOf(quint32 time, QDate day, int bias)
{
    if (QDateTime::fromSecsSinceEpoch(time).date() > day)
        return CSnmpLogFile::PeriodsPerDay - 1;
    return std::max(GetSecondsOfDay(time, bias), 0) / SecondsPerPeriod;
}

void CopyRows(const CompoundFile& old, int items, QDate day, zuStorage& file)
{
    const qint64 midnight = day.startOfDay().toSecsSinceEpoch();
    const int bias = DaylightBias(day);
    std::vector<double> row(items + 1);
    const auto rowBytes = static_cast<qint64>(std::span(row).size_bytes());
    std::map<int, zuStreamPtr> periods;

    for (const QString& hour : OldLogHourStreams()) {
        const CompoundElement* rows = old.OpenStream(hour);
        for (zuStream2 in(rows ? rows->Data() : QByteArray()); in.Read(row.data(), rowBytes) == rowBytes;) {
            const std::optional<quint32> time = ToPollTime(row.back(), midnight);
            if (!time)
                continue;
            const int period = PeriodOf(*time, day, bias);
            zuStreamPtr& stream = periods[period];
            if (!stream)
                stream = OpenPeriodStream(file, period);
            if (stream)
                CSnmpLogFile::WritePoll(*stream, *time, std::span(row).first(items));
        }
    }
}

} // namespace

bool CSnmpLogFile::Convert(const QString& path)
{
    const std::unique_ptr<CompoundFile> old = OpenDoc(path);
    const std::unique_ptr<CChartProperties> model = old ? CChartProperties::GetChartProperties(*old) : nullptr;
    const QDate day = TimeFromPath(path);
    const zuStoragePtr file = model && day.isValid() ? CreateLogFile(path, model->ItemCount(), day) : nullptr;
    if (!file)
        return false;
    CopyRows(*old, model->ItemCount(), day, *file);

    // The new layout keeps the model in the settings file only.
    model->m_strLogDir = GetFolderOfPath(path);
    return CreateLogSettingFile(*model) && file->Commit();
}
