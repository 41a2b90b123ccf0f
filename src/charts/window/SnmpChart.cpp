/*
 * Runs the chart widget: it takes polled values, stores them as rows, has them logged and keeps
 * the view in step. The rows are in m_Chart and the settings in m_Props; m_recorder reads both by
 * reference when it writes. AddValues is the way in for a poll, while ReInitChart hands changed
 * settings to m_Chart. The recorder counts rows by position, so it must hear of a row before it is
 * added or dropped.
 */
#include <zusnmp/SnmpChart.h>

#include "charts/window/ChartRecorder.h"
#include "charts/window/SnmpChartData.h"
#include "model/charts/Counters.h"

#include <platform/app/Settings.h>
#include <platform/registry/RegistryKey.h>
#include <platform/system/Clock.h>
#include <zusnmp/ButtonStripeLgnd.h>

#include <QScrollBar>
#include <QTimer>
#include <QtEndian>

namespace {

constexpr qsizetype BufferUnit = 102400;
constexpr qsizetype MinRowsPerStep = 100;
constexpr int RowsDroppedAtOnce = 50;
constexpr double UptimeTicksPerSecond = 100;
constexpr double UptimeToleranceSeconds = 2;
constexpr std::chrono::seconds TipDelay{1};

// The places in the settings value "ChartData".
constexpr int SamplesPerPageOffset = 12;
constexpr int ColorsOffset = 3624;
constexpr int PresetColorCount = 64;

/// The limit is rounded down to whole steps, but leaves room for one.
qsizetype MaxRows(qsizetype limit, qsizetype rowLength)
{
    const qsizetype rowBytes = rowLength * qsizetype(sizeof(double));
    const qsizetype step = std::max(BufferUnit, MinRowsPerStep * rowBytes);
    // With 5 numbers a row takes 40 bytes, so a limit of 1024000 bytes allows 25600 rows. With 201
    // numbers a row takes 1608 bytes and a step 160800, so even a limit of 102400 allows 100 rows.
    return std::max<qsizetype>(1, limit / step) * step / rowBytes;
}

} // namespace

CSnmpChart::CSnmpChart(QWidget* parent, const CAgentNode* agent)
    : QWidget(parent), m_Chart(std::make_unique<SnmpChart>()),
      m_recorder(std::make_unique<ChartRecorder>(*m_Chart, m_Props, agent)),
      m_ScrollBar(new QScrollBar(Qt::Horizontal, this)), m_tipTimer(new QTimer(this)),
      m_nBufferLimit(Settings::ChartBuffer.Get() * BufferUnit)
{
    // Qt no longer clears the background, so painting has to cover the whole widget.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    m_Props.m_strTitle = m_Chart->Title();

    m_ScrollBar->setObjectName("rowScrollBar");
    m_ScrollBar->hide();
    connect(m_ScrollBar, &QScrollBar::actionTriggered, this, &CSnmpChart::OnScrollAction);
    connect(m_ScrollBar, &QScrollBar::valueChanged, this, &CSnmpChart::ScrollTo);

    m_tipTimer->setSingleShot(true);
    m_tipTimer->setInterval(TipDelay);
    connect(m_tipTimer, &QTimer::timeout, this, [this] { ShowValueTip(m_ptLastMouse); });
}

CSnmpChart::~CSnmpChart()
{
    // Rows not yet written would be lost with the chart.
    m_recorder->Flush();
}

void CSnmpChart::SetLegend(CButtonStripeLgnd* legend)
{
    m_pLegend = legend;
    RescaleOnScroll();
}

void CSnmpChart::InitChart(const CChartProperties& props)
{
    const bool otherItems = m_Props.ItemValuesDifferent(props.m_Items);
    // Must come before m_Props is replaced: it logs the remaining rows, which belong to the old
    // items and the old log folder.
    if (otherItems)
        Clear();
    m_Props = props;
    // The rows that follow in the log have other items, so their description is logged first.
    if (otherItems && IsLogging())
        m_Props.LogChartProp();
    ReInitChart();
}

void CSnmpChart::ReInitChart()
{
    m_Chart->SetModel(m_Props);
    // SetModel empties the chart when the number of items changes. The recorder's position must
    // then return to 0, or the first new rows would be missing from the log.
    if (m_Chart->RowCount() == 0)
        m_recorder->SkipRows();
    RescaleOnScroll();
}

// Takes over only how the chart looks; items and title stay, and so do the rows.
void CSnmpChart::OnViewChange(const ChartSettings& settings)
{
    m_Props.m_nLineWidth2D = settings.m_nLineWidth2D;
    m_Props.m_nLineWidth3D = settings.m_nLineWidth3D;
    m_Props.m_nChartType = settings.m_nChartType;
    m_Props.SetAppearance(settings.Appearance());
    ReInitChart();
}

void CSnmpChart::SetChartType(ChartType type)
{
    m_Props.m_nChartType = type;
    ReInitChart();
}

void CSnmpChart::SetTitle(const QString& title)
{
    m_Props.m_strTitle = title;
    ReInitChart();
}

void CSnmpChart::SetStatusText(const QString& text)
{
    m_strSubTitle = text;
    update();
}

void CSnmpChart::SetStatusColor(const QColor& color)
{
    m_statusColor = color;
    update();
}

bool CSnmpChart::HasItemPages() const
{
    return m_Chart->HasItemPages();
}

int CSnmpChart::ItemCount() const
{
    return m_Chart->ItemCount();
}

int CSnmpChart::PageSize() const
{
    return m_Chart->PageSize();
}

int CSnmpChart::FirstItem() const
{
    return m_Chart->FirstItem();
}

void CSnmpChart::SetFirstItem(int item)
{
    // PageSize() is at most ItemCount(), so the upper bound is not below 0.
    m_Props.m_nFirstItem = std::clamp(item, 0, ItemCount() - PageSize());
    ReInitChart();
}

int CSnmpChart::RowCount() const
{
    return m_Chart->RowCount();
}

double CSnmpChart::Value(int row, int item) const
{
    return m_Chart->Value(row, item);
}

void CSnmpChart::AddValues(const CChartProperties& props, std::span<const double> values, quint64 uptime)
{
    // The recorder finds the log folder through m_Props, so this has to precede anything that may
    // write.
    m_Props.m_strLogDir = props.m_strLogDir;
    const QDateTime now = Clock::Now();
    const qint64 time = now.toSecsSinceEpoch();

    // The uptime of a device that has restarted looks like a counter that has wrapped: a long way ahead.
    const double elapsed = static_cast<double>(time - std::exchange(m_tLastPoll, time));
    const std::optional<quint64> lastUptime = std::exchange(m_nLastUptime, uptime);
    // For polls 10 seconds apart, up to 1200 ticks are accepted; 1300 ticks are 13 seconds, and
    // the poll is taken for a restart. Its values are dropped, but its time and uptime are already
    // stored for comparison with the next poll. The first poll has nothing to compare with and is
    // accepted.
    if (lastUptime && GetCounterDelta(uptime, *lastUptime) / UptimeTicksPerSecond > elapsed + UptimeToleranceSeconds) {
        m_recorder->Flush();
        return;
    }

    // The order matters: dropping rows shifts the recorder's position, and BeforeRow counts on the
    // new row not being there yet.
    MakeRoomForRow();
    m_recorder->BeforeRow(now);
    m_Chart->AppendRow(values, static_cast<double>(time));
    RescaleOnScroll();
}

void CSnmpChart::MakeRoomForRow()
{
    if (RowCount() < MaxRows(m_nBufferLimit, m_Chart->RowLength()))
        return;
    // The recorder has to write the rows while they still exist. Dropping 50 at a time means that
    // a full buffer is shifted only once in 50 polls.
    m_recorder->BeforeDrop(RowsDroppedAtOnce);
    m_Chart->DropOldestRows(RowsDroppedAtOnce);
}

void CSnmpChart::ClearLastSample()
{
    // The next poll is then not checked for a restart.
    m_nLastUptime.reset();
}

void CSnmpChart::Clear()
{
    // The rows are written before they go, and SkipRows then sets the recorder's position to 0,
    // the count of the emptied chart.
    m_recorder->Flush();
    m_Chart->SetRows({});
    m_recorder->SkipRows();
    RescaleOnScroll();
}

void CSnmpChart::SetLogging(const CChartProperties& props, bool on)
{
    // Switching off writes the remaining rows, so the folder must be up to date first.
    m_Props.m_strLogDir = props.m_strLogDir;
    m_recorder->SetLogging(on);
}

void CSnmpChart::FlushLogData(const CChartProperties& props)
{
    m_Props.m_strLogDir = props.m_strLogDir;
    m_recorder->Flush();
}

bool CSnmpChart::IsLogging() const
{
    return m_recorder->IsLogging();
}

bool CSnmpChart::HasLogData() const
{
    return m_recorder->HasLogData();
}

void CSnmpChart::LoadPropertiesFromRegistry(const RegistryKey& key)
{
    const std::optional<QByteArray> presets = key.GetBinary("ChartData");
    // A value that is too short is ignored as a whole; this length also covers the number read at
    // the smaller offset.
    if (!presets || presets->size() < ColorsOffset + PresetColorCount)
        return;
    m_Props.m_nSamplesPerPage = qFromLittleEndian<qint32>(presets->constData() + SamplesPerPageOffset);
    // Items after the 64th keep their colours.
    for (int item = 0; item < std::min(PresetColorCount, m_Props.ItemCount()); ++item)
        m_Props.m_Items[item]->m_nColor = static_cast<quint8>(presets->at(ColorsOffset + item));
    ReInitChart();
}

void CSnmpChart::SetStationChartDefaults()
{
    m_Chart->SetTimeLabels(SnmpChart::TimeLabels::None);
    m_Chart->ScrollTo(0);
    RescaleOnScroll();
}

void CSnmpChart::SetTimeChartDefaults()
{
    m_Chart->SetTimeLabels(SnmpChart::TimeLabels::TimeOfDay);
    m_Chart->ScrollTo(0);
    RescaleOnScroll();
}
