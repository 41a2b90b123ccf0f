#include "charting/ChartPlot.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

using Mode = ChartPicture::Mode;

constexpr double TopShade = 0.38;
constexpr double SideShade = -0.25;

/// The share of a sample's width that is free even with a gap of 0, and that of a layer's depth that a column takes.
constexpr double LeastGap = 0.24;
constexpr double LayerShare = 0.75;
constexpr double MaxGap = 0.5;

/// A narrower face shows neither a pattern nor an outline.
constexpr int MinFinishedWidth = 5;

/// A box in whole pixels. Its side is hidden from `sideBottom` down.
struct Column {
    QRect front;
    QPoint depth;
    int sideBottom;
};

/// Paints the columns of one series.
class ColumnPainter {
public:
    ColumnPainter(QPainter& painter, const ChartFill& fill, int opacity, const ChartTheme& theme, bool finished)
        : m_painter(painter), m_finished(finished), m_front(fill.Brush(0, opacity)),
          m_plainFront(Plain(fill).Brush(0, opacity)), m_top((finished ? fill : Plain(fill)).Brush(TopShade, opacity)),
          m_side((finished ? fill : Plain(fill)).Brush(SideShade, opacity)), m_outline(theme.Outline(fill.color))
    {}

    void Draw(const Column& column) const
    {
        const bool wide = column.front.width() >= MinFinishedWidth;
        m_painter.setPen(Qt::NoPen);
        if (!column.depth.isNull()) {
            DrawSide(column);
            const QRectF front = column.front;
            Recede(front.topLeft(), front.topRight(), column.depth, m_top);
        }
        if (column.front.isEmpty())
            return;
        if (!wide)
            m_painter.fillRect(column.front, m_plainFront);
        else if (m_finished || m_front.style() != Qt::TexturePattern)
            m_painter.fillRect(column.front, m_front);
        else
            CopyPattern(column.front);
        if (m_finished && wide)
            Finish(column);
    }

private:
    static ChartFill Plain(const ChartFill& fill) { return {fill.color, {}, ChartFill::Solid}; }

    /// For many columns: copying from a strip of the pattern is several times faster than tiling it anew.
    void CopyPattern(const QRect& face) const
    {
        if (!m_strip.rect().contains(QRect({}, face.size()))) {
            m_strip = QImage(m_strip.size().expandedTo(face.size()), m_front.textureImage().format());
            QPainter painter(&m_strip);
            painter.setCompositionMode(QPainter::CompositionMode_Source);
            painter.fillRect(m_strip.rect(), m_front);
        }
        m_painter.drawImage(face.topLeft(), m_strip, QRect({}, face.size()));
    }

    void Recede(QPointF from, QPointF to, QPointF depth, const QBrush& brush) const
    {
        const QPointF corners[] = {from, to, to + depth, from + depth};
        m_painter.setBrush(brush);
        m_painter.drawConvexPolygon(corners, std::size(corners));
    }

    void DrawSide(const Column& column) const
    {
        const QPointF top = QRectF(column.front).topRight();
        if (column.sideBottom > top.y())
            Recede(top, {top.x(), double(column.sideBottom)}, column.depth, m_side);
    }

    void Finish(const Column& column) const
    {
        QLinearGradient sheen(column.front.topLeft(), column.front.bottomLeft());
        sheen.setColorAt(0, QColor(255, 255, 255, 80));
        sheen.setColorAt(1, QColor(255, 255, 255, 10));
        m_painter.fillRect(column.front, sheen);

        const QRectF edge = QRectF(column.front).adjusted(0.5, 0.5, -0.5, -0.5);
        m_painter.setPen(m_outline);
        m_painter.setBrush(Qt::NoBrush);
        m_painter.drawRect(edge);
        if (column.depth.isNull())
            return;
        const QPointF backRight = edge.topRight() + column.depth;
        m_painter.drawPolyline(QPolygonF({edge.topLeft(), edge.topLeft() + column.depth, backRight, edge.topRight()}));
        if (column.sideBottom > edge.top())
            m_painter.drawLine(backRight, QPointF(edge.right(), column.sideBottom - 0.5) + column.depth);
    }

    QPainter& m_painter;
    bool m_finished;
    QBrush m_front;
    QBrush m_plainFront;
    QBrush m_top;
    QBrush m_side;
    QPen m_outline;
    mutable QImage m_strip;
};

/// Arranges the columns of a page, and paints them from the hidden ones to those that hide them.
class ColumnChart {
public:
    ColumnChart(QPainter& painter, const ChartPlot& plot, const ChartPicture& picture, const ChartTheme& theme)
        : m_plot(plot), m_picture(picture),
          m_width(plot.SampleWidth() * (1 - LeastGap - std::clamp(picture.gap / 100.0, 0.0, MaxGap)))
    {
        for (const ChartFill& fill : picture.series)
            m_painters.emplace_back(painter, fill, picture.opacity, theme, !plot.IsDense());
    }

    void DrawSideBySide(int sample) const
    {
        const int count = m_picture.SeriesCount();
        const double width = m_width / count;
        const auto place = [&](int series) {
            return Place(Left(sample) + series * width, width, 0, m_picture.Value(sample, series), m_plot.LayerDepth());
        };
        for (int series = 0; series < count; ++series) {
            Column column = place(series);
            if (series + 1 < count) {
                const Column next = place(series + 1);
                if (next.sideBottom >= column.sideBottom)
                    column.sideBottom = std::min(column.sideBottom, next.front.top());
            }
            m_painters[series].Draw(column);
        }
    }

    void DrawLayer(int series) const
    {
        const QPointF layer = m_plot.LayerDepth();
        const QPoint offset = (layer * (series + (1 - LayerShare) / 2)).toPoint();
        for (int sample = 0; sample < m_picture.SampleCount(); ++sample) {
            Column column = Place(Left(sample), m_width, 0, m_picture.Value(sample, series), layer * LayerShare);
            column.front.translate(offset);
            column.sideBottom += offset.y();
            m_painters[series].Draw(column);
        }
    }

    /// Negative values hang below the axis, so the stack starts at their sum.
    void DrawStack(int sample) const
    {
        const int count = m_picture.SeriesCount();
        double level = 0;
        for (int series = 0; series < count; ++series)
            level += std::min(0.0, m_picture.Value(sample, series));

        const auto stack = [&](int series, double height) {
            const Column column = Place(Left(sample), m_width, level, level + height, m_plot.LayerDepth());
            if (height > 0 && !column.front.isEmpty())
                m_painters[series].Draw(column);
            level += std::max(0.0, height);
        };
        for (int series = count - 1; series >= 0; --series)
            stack(series, -m_picture.Value(sample, series));
        for (int series = 0; series < count; ++series)
            stack(series, m_picture.Value(sample, series));
    }

private:
    double Left(int sample) const { return m_plot.SampleLeft(sample) + (m_plot.SampleWidth() - m_width) / 2; }

    Column Place(double left, double width, double from, double to, QPointF depth) const
    {
        const int x = qRound(left);
        const int top = qRound(m_plot.Y(std::max(from, to)));
        const int bottom = qRound(m_plot.Y(std::min(from, to)));
        return {QRect(x, top, std::max(1, qRound(left + width) - x), bottom - top), depth.toPoint(), bottom};
    }

    const ChartPlot& m_plot;
    const ChartPicture& m_picture;
    double m_width; ///< What the columns of a sample take together.
    std::vector<ColumnPainter> m_painters;
};

} // namespace

void DrawColumns(QPainter& painter, const ChartPlot& plot, const ChartPicture& picture, const ChartTheme& theme)
{
    painter.setRenderHint(QPainter::Antialiasing, !plot.IsDense());
    const ColumnChart chart(painter, plot, picture, theme);
    if (picture.mode == Mode::Layers3D) {
        for (int series = picture.SeriesCount() - 1; series >= 0; --series)
            chart.DrawLayer(series);
        return;
    }
    for (int sample = 0; sample < picture.SampleCount(); ++sample) {
        if (picture.mode == Mode::Stack3D)
            chart.DrawStack(sample);
        else
            chart.DrawSideBySide(sample);
    }
}
