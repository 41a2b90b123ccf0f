/*
 * Puts a chart, its legend and a scroll bar for item pages together. The scroll bar drives the
 * chart through SetFirstItem, and UpdateScrollBar carries the chart's state back to the bar.
 */
#include <zusnmp/ChartPanel.h>

#include "charts/window/AboutChartItemDlg.h"

#include <zusnmp/ButtonStripeLgnd.h>
#include <zusnmp/SnmpChart.h>

#include <QGridLayout>
#include <QScrollBar>

namespace {

constexpr int ScrollBarWidth = 120;

} // namespace

ChartPanel::ChartPanel(const CAgentNode* agent)
    : m_chart(new CSnmpChart(nullptr, agent)), m_legend(new CButtonStripeLgnd),
      m_scrollBar(new QScrollBar(Qt::Horizontal))
{
    m_chart->SetLegend(m_legend);
    m_scrollBar->setObjectName("itemScrollBar");
    m_scrollBar->setFixedWidth(ScrollBarWidth);
    connect(m_scrollBar, &QScrollBar::valueChanged, m_chart, &CSnmpChart::SetFirstItem);

    // Adding the widgets to this layout makes them children of the panel, which then deletes them.
    auto* layout = new QGridLayout(this);
    layout->setContentsMargins({});
    layout->setSpacing(0);
    layout->addWidget(m_chart, 0, 0, 1, 2);
    layout->addWidget(m_legend, 1, 0);
    layout->addWidget(m_scrollBar, 1, 1);
    layout->setRowStretch(0, 1);
}

void ChartPanel::UpdateScrollBar()
{
    // Without this, setting the range or value would call SetFirstItem and so change the chart
    // that is being read.
    const QSignalBlocker blocker(m_scrollBar);
    // With 10 items and 4 to a page, the bar runs from 0 to 6, where the last page is full.
    m_scrollBar->setRange(0, std::max(0, m_chart->ItemCount() - m_chart->PageSize()));
    m_scrollBar->setPageStep(m_chart->PageSize());
    m_scrollBar->setValue(m_chart->FirstItem());
    m_scrollBar->setVisible(m_chart->HasItemPages());
}

void ChartPanel::ShowItemSource(int index)
{
    if (const CChItPr* item = m_chart->m_Props.GetItemProperties(index))
        CAboutChartItemDlg(*item, nullptr, this).exec();
}
