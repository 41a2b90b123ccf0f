#pragma once

#include <platform/charting/ChartFill.h>

#include <QPalette>
#include <QStringList>

#include <vector>

/// All that a picture of a chart shows.
struct ChartPicture {
    enum class Mode {
        Columns,
        Columns3D, ///< The series of a sample stand side by side.
        Layers3D,  ///< They stand one behind the other.
        Stack3D,
        Pie3D, ///< Of the first sample.
        Lines,
        Lines3D,
    };

    int SeriesCount() const { return static_cast<int>(series.size()); }
    int SampleCount() const { return series.empty() ? 0 : static_cast<int>(values.size() / series.size()); }

    /// What is not a finite number counts as 0.
    double Value(int sample, int seriesIndex) const;

    Mode mode = Mode::Columns;
    QString title;
    QString status;     ///< Follows the title.
    QColor statusColor; ///< If valid, that of the status and of a dot before the title.
    std::vector<ChartFill> series;
    std::vector<double> values; ///< Sample after sample, each with a value for every series.
    QStringList labels;         ///< One for each sample; those that fit are shown. For a pie, one for each series.
    int samplesPerPage = 10;    ///< The X axis has room for so many.
    double maximum = 1;
    bool fixedMaximum = false; ///< The Y axis ends at the maximum, not at the next round number.
    int depth = 20;            ///< In pixels; shortened where the picture has no room for it.
    int angle = 45;            ///< In degrees.
    int gap = 0;               ///< More room between the samples, in percent of a sample's width.
    int opacity = 255;
    int lineWidth = 1;
    bool gradient = true;
};

/// Draws charts in the colours of a palette and the font of the painter.
class CChartGraphics {
public:
    CChartGraphics(QPainter& painter, QPalette palette);

    /// Fills `area`. The result is the plot, which the samples of a page divide evenly; it is empty for a pie.
    QRect Draw(const QRect& area, const ChartPicture& picture);

private:
    QPainter& m_painter;
    QPalette m_palette;
};
