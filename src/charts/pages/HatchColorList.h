#pragma once

#include <platform/charting/ChartFill.h>

#include <QComboBox>

/// A drop-down list of the chart palette's colours, or of the hatch styles.
class CHatchColorList : public QComboBox {
public:
    explicit CHatchColorList(QWidget* parent = nullptr);

    /// Lists the styles in place of the colours: first the solid fill, then the patterns.
    void SetHatchMode();

    // The selected style as a chart item stores it.
    int Hatch() const;
    void SetHatch(int hatch);
};

/// A swatch that keeps its colours when its row is selected.
QIcon SwatchIcon(const ChartFill& fill, QSize size);
