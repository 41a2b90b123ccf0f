// Filling the window from stored logs.

#include <zusnmp/SnmpChart.h>

#include "charts/window/ChartRecorder.h"
#include "charts/window/SnmpChartData.h"
#include "model/charts/OldLogLayout.h"

#include <zusnmp/Documents.h>

#include <QtEndian>

namespace {

constexpr double TicksPerSecond = 100;

} // namespace

void CSnmpChart::LoadLog(CSnmpLogFile& log)
{
    ShowLoadedRows(log.TakePolls(), log.ItemCount());
}

void CSnmpChart::LoadLogPeek(const CSnmpLogFile& log)
{
    ShowLoadedRows(log.Polls(), log.ItemCount());
}

void CSnmpChart::ShowLoadedRows(QList<double> rows, int items)
{
    Clear();

    // The log knows best how long its rows are; its folder may have lost the model that names the items.
    m_Props.m_Items.resize(std::min(items, m_Props.ItemCount()));
    for (int item = m_Props.ItemCount(); item < items; ++item)
        m_Props.m_Items.push_back(
            std::make_unique<CChItPr>(QString::number(item + 1), item + 1, 0, CChItPr::SolidFill));
    m_Chart->SetModel(m_Props);

    m_Chart->SetRows(std::move(rows));
    m_recorder->SkipRows();
    RescaleOnScroll();
}

bool CSnmpChart::LoadLogData(const QString& path)
{
    Clear();
    const std::unique_ptr<CompoundFile> document = OpenDoc(path);
    if (!document)
        return false;
    const std::unique_ptr<CChartProperties> model = CChartProperties::GetChartProperties(*document);
    const std::optional<QDateTime> day = CChartProperties::GetChartDate(*document);
    if (!model || !day)
        return false;

    InitChart(*model);
    m_tLogDay = day->toSecsSinceEpoch();
    LoadLogData(*document, OldLogHourStreams());
    return true;
}

void CSnmpChart::LoadLogData(const CompoundElement& storage, const QStringList& streams)
{
    Clear();
    ReInitChart();
    for (const QString& name : streams) {
        if (const CompoundElement* stream = storage.OpenStream(name))
            LoadValues(stream->Data());
    }
    m_recorder->SkipRows();
    RescaleOnScroll();
}

void CSnmpChart::LoadValues(const QByteArray& records)
{
    std::vector<double> row(m_Chart->RowLength());
    const qsizetype rowBytes = std::ssize(row) * qsizetype(sizeof(double));
    for (qsizetype offset = 0; offset + rowBytes <= records.size(); offset += rowBytes) {
        qFromLittleEndian<quint64>(records.constData() + offset, std::ssize(row), row.data());

        // A time before the log's day is one in hundredths of a second since its midnight.
        const auto day = static_cast<double>(m_tLogDay);
        m_Chart->AppendRow(row, row.back() < day ? day + row.back() / TicksPerSecond : row.back());
    }
}
