/*
 * Keeps one position, m_nFirstUnlogged, that divides the chart's rows into those dealt with and
 * those still to be written. WriteUpTo writes and moves it on; the other methods decide when, or
 * move it without writing.
 */
#include "charts/window/ChartRecorder.h"

#include "charts/window/SnmpChartData.h"

#include <platform/app/Settings.h>
#include <platform/system/Clock.h>
#include <zusnmp/AgentNode.h>

namespace {

constexpr qint64 SecondsPerMinute = 60;

} // namespace

ChartRecorder::ChartRecorder(const SnmpChart& chart, const CChartProperties& model, const CAgentNode* agent)
    : m_chart(chart), m_model(model), m_pAgent(agent), m_LogFile(agent ? agent->m_id : NoAgentId)
{}

bool ChartRecorder::HasLogData() const
{
    return m_bLogging && m_nFirstUnlogged < m_chart.RowCount();
}

void ChartRecorder::SetLogging(bool on)
{
    if (on == m_bLogging)
        return;
    // Has to come before the flag changes, since WriteUpTo does nothing while logging is off:
    // switching off thus writes the remaining rows.
    Flush();
    m_bLogging = on;
    if (on) {
        SkipRows();
        m_model.LogChartProp();
    }
}

void ChartRecorder::Flush()
{
    WriteUpTo(m_chart.RowCount());
    m_tLastFlush = Clock::UnixTime();
}

void ChartRecorder::BeforeRow(const QDateTime& time)
{
    if (!m_bLogging)
        return;
    if (m_pAgent && !m_pAgent->AllowLogging(time)) {
        Flush();
        // One further than the row count, to pass over the row about to be appended: with 10 rows
        // that one gets index 10, and logging goes on from 11.
        m_nFirstUnlogged = m_chart.RowCount() + 1;
    } else if (HasLogData() &&
               qAbs(time.toSecsSinceEpoch() - m_tLastFlush) > Settings::LogFlushInterval.Get() * SecondsPerMinute) {
        Flush();
    }
}

void ChartRecorder::BeforeDrop(int rows)
{
    WriteUpTo(std::min(rows, m_chart.RowCount()));
    // Positions shift with the dropped rows: when 50 go, 60 becomes 10.
    m_nFirstUnlogged = std::max(0, m_nFirstUnlogged - rows);
}

void ChartRecorder::SkipRows()
{
    m_nFirstUnlogged = m_chart.RowCount();
}

/// Rows that cannot be written are given up; the log file reports that.
void ChartRecorder::WriteUpTo(int endRow)
{
    if (!m_bLogging || m_nFirstUnlogged >= endRow)
        return;
    m_LogFile.WriteChartData(m_model, m_chart.Rows(m_nFirstUnlogged, endRow - m_nFirstUnlogged));
    m_nFirstUnlogged = endRow;
}
