/*
 * Gives the chart tests one chart wired to a model, a legend and a device, with Poll as the step
 * that moves the time on. SetItems comes before the first poll, and again whenever a test wants
 * other items.
 */
#pragma once

#include "support/TestEnvironment.h"

#include <platform/system/Clock.h>
#include <zusnmp/AgentNode.h>
#include <zusnmp/ButtonStripeLgnd.h>
#include <zusnmp/SnmpChart.h>

#include <gtest/gtest.h>

/// A chart window with its legend, polled every five seconds of a frozen clock.
class ChartFixture : public testing::Test {
protected:
    ChartFixture()
    {
        Clock::Freeze(QDateTime({2026, 12, 19}, {14, 4, 55}));
        model.m_strTitle = "Traffic";
        model.m_strLogDir = ScratchPath("log");
        chart.resize(800, 400);
        chart.SetLegend(&legend);
    }

    void SetItems(const QStringList& labels)
    {
        model.m_Items.clear();
        for (const QString& label : labels)
            model.m_Items.push_back(std::make_unique<CChItPr>(label, 9 + model.ItemCount(), 0, CChItPr::SolidFill));
        chart.InitChart(model);
    }

    void Poll(const std::vector<double>& values, int uptimeSeconds = 5)
    {
        // The clock moves before the values go in, so the first row is stamped 14:05:00. Uptime
        // counts in hundredths of a second, 500 for a regular poll.
        Clock::Advance(std::chrono::seconds(5));
        uptime += uptimeSeconds * 100;
        chart.AddValues(model, values, uptime);
    }

    /// Rows whose only value is their number.
    void PollRows(int count)
    {
        for (int row = 0; row < count; ++row)
            Poll({double(nextRow++)});
    }

    CAgentNode agent{"Router", "127.0.0.1"};
    CChartProperties model;
    CButtonStripeLgnd legend;
    // Declared after the legend and the agent whose addresses it is given, so it is destroyed
    // before them.
    CSnmpChart chart{nullptr, &agent};
    quint64 uptime = 1000000;
    int nextRow = 0;
};
