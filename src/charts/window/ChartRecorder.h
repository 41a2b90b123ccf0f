#pragma once

#include <zusnmp/SnmpLogFile.h>

class CAgentNode;
class CChartProperties;
class SnmpChart;

/// Writes the rows of a running chart to its log, in batches and within the device's logging schedule.
class ChartRecorder {
public:
    /// `model` describes the rows and names the log folder. Without a device there is no schedule.
    ChartRecorder(const SnmpChart& chart, const CChartProperties& model, const CAgentNode* agent);

    bool IsLogging() const { return m_bLogging; }
    bool HasLogData() const;
    void SetLogging(bool on);
    void Flush();

    /// To be called before a row of this time is appended.
    void BeforeRow(const QDateTime& time);

    /// To be called before the oldest rows are dropped.
    void BeforeDrop(int rows);

    /// The rows that the chart has now are not to be logged.
    void SkipRows();

private:
    void WriteUpTo(int endRow);

    const SnmpChart& m_chart;
    const CChartProperties& m_model;
    const CAgentNode* m_pAgent;
    CSnmpLogFile m_LogFile;
    bool m_bLogging = false;
    int m_nFirstUnlogged = 0; ///< A row.
    qint64 m_tLastFlush = 0;
};
