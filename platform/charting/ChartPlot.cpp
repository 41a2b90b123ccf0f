/*
 * Lays out the space for column and line charts and draws the walls, grid and labels around the
 * data. The constructor fixes the geometry in a chain: the layers give the depth, the depth leaves
 * a height for the value steps, the axis gives the ticks, and the widest tick label sets the left
 * edge of the front. Drawing then places values and samples through Y and SampleLeft.
 */
#include "charting/ChartPlot.h"

#include <QPainter>
#include <QtMath>

#include <algorithm>

namespace {

using Mode = ChartPicture::Mode;

constexpr int TickLength = 4;
constexpr int LabelMargin = 8;
constexpr int LinesPerValueStep = 3;
constexpr int MaxValueSteps = 10;
constexpr double MaxDepthShare = 0.3;
constexpr std::size_t MaxFinishedShapes = 600;

int LayerCount(const ChartPicture& picture)
{
    const bool layered = picture.mode == Mode::Layers3D || picture.mode == Mode::Lines3D;
    // Never below 1, since LayerDepth divides by it.
    return layered ? std::max(1, picture.SeriesCount()) : 1;
}

QPointF TotalDepth(const QRect& area, const ChartPicture& picture)
{
    if (picture.mode == Mode::Columns || picture.mode == Mode::Lines)
        return {};
    const double angle = qDegreesToRadians(double(picture.angle));
    // Limits the depth to 30% of the area in both directions. A depth of 10 with 3 layers at 30
    // degrees gives a length of 30, and so 26 to the right and 15 up, which is negative on screen.
    const double length =
        std::min({double(picture.depth) * LayerCount(picture), area.width() * MaxDepthShare / std::cos(angle),
                  area.height() * MaxDepthShare / std::sin(angle)});
    return {std::round(length * std::cos(angle)), -std::round(length * std::sin(angle))};
}

// Starts at 0, so the result is never positive, as ValueAxis requires. Negative values pile up
// within a stack: -2, 5 and -3 reach -5 in Stack3D, but -3 in the other modes.
double LowestValue(const ChartPicture& picture)
{
    double lowest = 0;
    for (int sample = 0; sample < picture.SampleCount(); ++sample) {
        double stacked = 0;
        for (int series = 0; series < picture.SeriesCount(); ++series) {
            const double value = std::min(0.0, picture.Value(sample, series));
            stacked += value;
            lowest = std::min(lowest, picture.mode == Mode::Stack3D ? stacked : value);
        }
    }
    return lowest;
}

int ValueSteps(double height, const QFontMetrics& metrics)
{
    // May come out as 0 in a low area; ValueAxis then takes 1. A height of 200 with lines of 15
    // gives 200 / 45, so 4 steps.
    return std::min(MaxValueSteps, static_cast<int>(height / (LinesPerValueStep * metrics.height())));
}

/// The middle of the pixel, where a thin line is sharp.
double Sharp(double position)
{
    return std::round(position) + 0.5;
}

} // namespace

// The order of the members matters, as m_axis needs m_depth. At least 1 sample per page keeps
// SampleWidth from dividing by zero, and a picture with more samples than a page squeezes them in.
ChartPlot::ChartPlot(const QRect& area, const ChartPicture& picture, const QFontMetrics& metrics)
    : m_picture(picture), m_area(area), m_samplesPerPage(std::max({1, picture.samplesPerPage, picture.SampleCount()})),
      m_layers(LayerCount(picture)), m_depth(TotalDepth(area, picture)),
      m_axis(LowestValue(picture), picture.maximum, picture.fixedMaximum,
             ValueSteps(area.height() + m_depth.y(), metrics))
{
    // The least width keeps the plot from jumping each time the scale changes.
    int labelWidth = metrics.horizontalAdvance("000 M");
    for (const double tick : m_axis.Ticks())
        labelWidth = std::max(labelWidth, metrics.horizontalAdvance(ValueAxis::Label(tick)));

    // Leaves half a line at the top because the highest label is centred on its tick, and room for
    // the depth above and to the right.
    m_front = QRectF(area).adjusted(labelWidth + LabelMargin, metrics.height() / 2.0 - m_depth.y(), -m_depth.x(),
                                    -metrics.height() - LabelMargin);
}

QRect ChartPlot::Bounds() const
{
    return m_front.isEmpty() ? QRect() : m_front.adjusted(0, m_depth.y(), 0, 0).toRect();
}

bool ChartPlot::IsDense() const
{
    return m_picture.values.size() > MaxFinishedShapes;
}

void ChartPlot::DrawAxes(QPainter& painter, const ChartTheme& theme) const
{
    if (!m_depth.isNull())
        DrawWalls(painter, theme);
    DrawValueTicks(painter, theme);
    DrawSampleLabels(painter, theme);
}

void ChartPlot::DrawWalls(QPainter& painter, const ChartTheme& theme) const
{
    const auto recede = [&](QPointF from, QPointF to) {
        painter.drawPolygon(QPolygonF({from, to, to + m_depth, from + m_depth}));
    };
    painter.setPen(Qt::NoPen);
    painter.setBrush(theme.wall);
    recede(m_front.topLeft(), m_front.bottomLeft());
    painter.setBrush(theme.grid);
    // The floor lies at value 0, which is above the bottom of the front once the axis goes below
    // zero.
    recede({m_front.left(), Y(0)}, {m_front.right(), Y(0)});

    const QRectF back = m_front.translated(m_depth);
    painter.setPen(theme.grid);
    painter.drawLine(QLineF(Sharp(back.left()), back.top(), Sharp(back.left()), back.bottom()));
}

void ChartPlot::DrawValueTicks(QPainter& painter, const ChartTheme& theme) const
{
    const int lineHeight = painter.fontMetrics().height();
    for (const double tick : m_axis.Ticks()) {
        const QPointF left(m_front.left(), Sharp(Y(tick)));
        const QPointF right(m_front.right(), left.y());
        painter.setPen(theme.grid);
        painter.drawPolyline(QPolygonF({left, left + m_depth, right + m_depth}));
        if (tick == 0) {
            painter.setPen(theme.axis);
            painter.drawLine(left, right);
        }
        // Level with the line on the back wall, which is the one that runs across the plot.
        const double labelY = left.y() + m_depth.y();
        painter.setPen(theme.faintText);
        painter.drawText(
            QRectF(m_area.left(), labelY - lineHeight / 2.0, left.x() - m_area.left() - LabelMargin, lineHeight),
            Qt::AlignRight | Qt::AlignVCenter | Qt::TextDontClip, ValueAxis::Label(tick));
    }
}

void ChartPlot::DrawSampleLabels(QPainter& painter, const ChartTheme& theme) const
{
    const QFontMetrics metrics = painter.fontMetrics();
    int widest = 0;
    for (const QString& label : m_picture.labels)
        widest = std::max(widest, metrics.horizontalAdvance(label));
    // Keeps neighbouring labels at least two margins apart: a width of 50 with samples of 20 gives
    // 66 / 20, cut to 3, plus 1, so every fourth sample is labelled.
    const int stride = static_cast<int>((widest + 2 * LabelMargin) / SampleWidth()) + 1;

    for (int sample = 0; sample < m_picture.labels.size(); sample += stride) {
        const QString& label = m_picture.labels[sample];
        const double x = Sharp(SampleLeft(sample) + SampleWidth() / 2);
        const double halfWidth = metrics.horizontalAdvance(label) / 2.0;
        // Sticking out by the margin is tolerated; beyond it, this and later labels are left out.
        if (x + halfWidth > m_area.right() + LabelMargin)
            break;
        painter.setPen(theme.axis);
        painter.drawLine(QLineF(x, m_front.bottom() + 1.5, x, m_front.bottom() + TickLength));
        painter.setPen(theme.faintText);
        painter.drawText(QPointF(x - halfWidth, m_front.bottom() + LabelMargin + metrics.ascent()), label);
    }
}
