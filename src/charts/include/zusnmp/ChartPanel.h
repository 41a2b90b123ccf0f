#pragma once

#include <zusnmp/Export.h>

#include <QWidget>

class CAgentNode;
class CButtonStripeLgnd;
class CSnmpChart;
class QScrollBar;

/// A chart window above its legend and the scroll bar through its items.
class ZUSNMP_EXPORT ChartPanel : public QWidget {
public:
    /// `agent` is the chart window's.
    explicit ChartPanel(const CAgentNode* agent = nullptr);

    CSnmpChart& Chart() const { return *m_chart; }
    CButtonStripeLgnd& Legend() const { return *m_legend; }

    /// For when the chart has other items or another type.
    void UpdateScrollBar();

    /// Tells the user what the chart's own model knows about an item.
    void ShowItemSource(int index);

private:
    CSnmpChart* m_chart;
    CButtonStripeLgnd* m_legend;
    QScrollBar* m_scrollBar;
};
