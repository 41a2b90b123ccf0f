#pragma once

#include "charts/window/ChartItemButton.h"

/// An entry of the legend, which lights up under the mouse.
class CBSButtonLgnd : public CChartItemButton {
public:
    CBSButtonLgnd(int item, const QString& label, const ChartFill& fill);

    int Item() const { return m_item; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int m_item;
};
