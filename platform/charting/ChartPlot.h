#pragma once

#include "charting/ChartTheme.h"
#include "charting/ValueAxis.h"

#include <platform/charting/ChartGraphics.h>

class QFontMetrics;

/// The space between the axes of a column or line chart. Its front is a rectangle; in a 3-D chart, layers recede from
/// it up and to the right.
class ChartPlot {
public:
    ChartPlot(const QRect& area, const ChartPicture& picture, const QFontMetrics& metrics);

    /// The walls, the grid and the labels of both axes.
    void DrawAxes(QPainter& painter, const ChartTheme& theme) const;

    /// The width of the front and the height of the whole.
    QRect Bounds() const;

    double SampleWidth() const { return m_front.width() / m_samplesPerPage; }
    double SampleLeft(int sample) const { return m_front.left() + sample * SampleWidth(); }
    double Y(double value) const { return m_front.bottom() - m_axis.Position(value) * m_front.height(); }

    /// From the front of a layer to the front of the next.
    QPointF LayerDepth() const { return m_depth / m_layers; }

    /// So many shapes that finish would be lost on them, and only cost time.
    bool IsDense() const;

private:
    void DrawWalls(QPainter& painter, const ChartTheme& theme) const;
    void DrawValueTicks(QPainter& painter, const ChartTheme& theme) const;
    void DrawSampleLabels(QPainter& painter, const ChartTheme& theme) const;

    const ChartPicture& m_picture;
    QRect m_area;
    int m_samplesPerPage;
    int m_layers;
    QPointF m_depth;
    ValueAxis m_axis;
    QRectF m_front;
};

void DrawColumns(QPainter& painter, const ChartPlot& plot, const ChartPicture& picture, const ChartTheme& theme);
void DrawLines(QPainter& painter, const ChartPlot& plot, const ChartPicture& picture, const ChartTheme& theme);
void DrawPie(QPainter& painter, const QRect& area, const ChartPicture& picture, const ChartTheme& theme);
