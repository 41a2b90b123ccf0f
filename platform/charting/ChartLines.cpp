#include "charting/ChartPlot.h"

#include <QPainter>

namespace {

constexpr int MaxSeriesWithArea = 3;
constexpr double MinMarkedSampleWidth = 14;
constexpr double RibbonShare = 0.75;
constexpr double RibbonTopShade = 0.35;
constexpr double RibbonSlopeShade = 0.25;
constexpr double RibbonUnderShade = -0.3;

QPolygonF PointsOf(const ChartPlot& plot, const ChartPicture& picture, int series)
{
    QPolygonF points;
    for (int sample = 0; sample < picture.SampleCount(); ++sample)
        points << QPointF(plot.SampleLeft(sample) + plot.SampleWidth() / 2, plot.Y(picture.Value(sample, series)));
    return points;
}

QColor WithAlpha(QColor color, int alpha)
{
    color.setAlpha(alpha);
    return color;
}

void DrawArea(QPainter& painter, const ChartPlot& plot, QPolygonF points, const QColor& color)
{
    const double zero = plot.Y(0);
    QLinearGradient fade(0, points.boundingRect().top(), 0, zero);
    fade.setColorAt(0, WithAlpha(color, 56));
    fade.setColorAt(1, WithAlpha(color, 6));
    points << QPointF(points.last().x(), zero) << QPointF(points.first().x(), zero);
    painter.setPen(Qt::NoPen);
    painter.setBrush(fade);
    painter.drawPolygon(points);
}

void DrawLine(QPainter& painter, const ChartPlot& plot, const QPolygonF& points, const QColor& color, int width)
{
    if (!plot.IsDense()) {
        painter.setPen(QPen(color, width + 0.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.drawPolyline(points);
        return;
    }
    // Separate segments are drawn many times faster than a line with joins.
    painter.setPen(QPen(color, width, Qt::SolidLine, Qt::FlatCap));
    for (int index = 1; index < points.size(); ++index)
        painter.drawLine(points[index - 1], points[index]);
}

/// A single sample has no line, so it is always marked.
void DrawMarkers(QPainter& painter, const ChartPlot& plot, const QPolygonF& points, const QColor& color, int width,
                 const ChartTheme& theme)
{
    if (points.size() > 1 && (plot.IsDense() || plot.SampleWidth() < MinMarkedSampleWidth))
        return;
    const double radius = 2.5 + width * 0.6;
    painter.setPen(theme.background);
    painter.setBrush(color);
    for (const QPointF& point : points)
        painter.drawEllipse(point, radius, radius);
}

/// The band that the line sweeps out into the depth. Where it rises more steeply than that, its upper side faces away.
void DrawRibbon(QPainter& painter, const QPolygonF& points, QPointF depth, const QColor& color, int opacity)
{
    painter.setPen(Qt::NoPen);
    for (int index = 1; index < points.size(); ++index) {
        const QPointF from = points[index - 1];
        const QPointF to = points[index];
        const QLineF direction = QLineF(from, to).unitVector();
        const bool underside = direction.dx() * depth.y() - direction.dy() * depth.x() > 0;
        const double shade = underside ? RibbonUnderShade : RibbonTopShade - RibbonSlopeShade * direction.dy();
        const QPointF corners[] = {from, to, to + depth, from + depth};
        painter.setBrush(WithAlpha(Shade(color, shade), opacity));
        painter.drawConvexPolygon(corners, std::size(corners));
    }
}

} // namespace

void DrawLines(QPainter& painter, const ChartPlot& plot, const ChartPicture& picture, const ChartTheme& theme)
{
    const QPointF layer = plot.LayerDepth();
    const bool flat = picture.mode == ChartPicture::Mode::Lines;
    const bool ribbons = !flat && picture.lineWidth > 1;
    painter.setRenderHint(QPainter::Antialiasing, !ribbons || !plot.IsDense());

    // The first series ends up in front.
    for (int series = picture.SeriesCount() - 1; series >= 0; --series) {
        const QColor color = theme.Legible(picture.series[series].color);
        const double inset = ribbons ? (1 - RibbonShare) / 2 : 0.5;
        const QPolygonF points = PointsOf(plot, picture, series).translated(layer * (series + inset));
        if (ribbons)
            DrawRibbon(painter, points, layer * RibbonShare, color, picture.opacity);
        else if (flat && picture.SeriesCount() <= MaxSeriesWithArea)
            DrawArea(painter, plot, points, color);

        DrawLine(painter, plot, points, ribbons ? WithAlpha(color, picture.opacity) : color, picture.lineWidth);
        if (!ribbons || points.size() == 1)
            DrawMarkers(painter, plot, points, color, picture.lineWidth, theme);
    }
}
