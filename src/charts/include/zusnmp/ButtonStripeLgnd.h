#pragma once

#include <platform/widgets/ButtonStripe.h>
#include <zusnmp/Export.h>

class SnmpChart;

/// The legend of a chart: a button with a swatch and a label for each item shown. CSnmpChart::SetLegend() keeps it
/// current; Clicked() gives the index of the item in the chart's model.
class ZUSNMP_EXPORT CButtonStripeLgnd : public CButtonStripe {
public:
    explicit CButtonStripeLgnd(QWidget* parent = nullptr);

    void InitializeLegend(const SnmpChart& chart);
};
