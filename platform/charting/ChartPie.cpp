/*
 * Draws a pie seen at an angle from the first sample of a picture, with a slice per series. The
 * constructor derives the size of the top face from the room that labels and rim need, and the
 * drawing relies on that rectangle. Values become angles, slices are painted as rim and top, light
 * is laid over them, and labels with leader lines come last. Angles fall clockwise from 90 while
 * screen y grows downwards, so sines change sign on the way to coordinates.
 */
#include "charting/ChartPlot.h"

#include <QPainter>
#include <QPainterPath>
#include <QtMath>

#include <algorithm>

namespace {

constexpr double FullCircle = 360;
constexpr double TwelveOClock = 90;
constexpr double RimShade = -0.25;
constexpr double LeaderLength = 26;
constexpr double SliceLabelMargin = 5;
constexpr double MaxLabelShare = 0.27;
constexpr double MaxPieDepthShare = 0.35;

/// Angles are in degrees, anticlockwise from three o'clock. The slices follow each other clockwise.
struct Slice {
    int series;
    double start;
    double span;

    double Middle() const { return start - span / 2; }
};

// Shares the circle out by value, with negative values counting as 0. Values 1 and 3 give spans of
// 90 and 270 that start at 90 and 0. A total of 0 gives spans of 0 instead of a division by zero,
// and series without a share still get an entry, so their labels can appear.
std::vector<Slice> SlicesOf(const ChartPicture& picture)
{
    double total = 0;
    for (int series = 0; series < picture.SeriesCount(); ++series)
        total += std::max(0.0, picture.Value(0, series));

    std::vector<Slice> slices;
    double start = TwelveOClock;
    for (int series = 0; series < picture.SeriesCount(); ++series) {
        const double span = total > 0 ? std::max(0.0, picture.Value(0, series)) / total * FullCircle : 0;
        slices.push_back({series, start, span});
        start -= span;
    }
    return slices;
}

class PiePainter {
public:
    PiePainter(QPainter& painter, const QRect& area, const ChartPicture& picture, const ChartTheme& theme)
        : m_painter(painter), m_area(area), m_picture(picture), m_theme(theme),
          m_lineHeight(painter.fontMetrics().height()),
          m_depth(std::min(double(picture.depth), area.height() * MaxPieDepthShare))
    {
        double labelWidth = 0;
        for (const QString& label : picture.labels)
            labelWidth = std::max<double>(labelWidth, painter.fontMetrics().horizontalAdvance(label));
        labelWidth = std::min(labelWidth + 1, area.width() * MaxLabelShare);

        // The top face is a circle seen at the angle, so its height is its width times the sine:
        // at 30 degrees, 100 units of height allow a width of 200. The tighter of the two limits
        // wins.
        const double flattening = std::sin(qDegreesToRadians(double(picture.angle)));
        const double width = std::min(area.width() - 2 * (labelWidth + LeaderLength + SliceLabelMargin),
                                      (area.height() - m_depth - 2 * m_lineHeight) / flattening);
        m_top.setSize({width, width * flattening});
        // Raised by half the depth so that top and rim together are centred in the area.
        m_top.moveCenter(m_area.center() - QPointF(0, m_depth / 2));
    }

    void Draw() const
    {
        if (m_top.isEmpty())
            return;
        const std::vector<Slice> slices = m_picture.SampleCount() > 0 ? SlicesOf(m_picture) : std::vector<Slice>();
        // Also true of an empty list, so a picture without samples gets the same plain disc as one
        // whose values are 0 or less.
        if (std::ranges::none_of(slices, [](const Slice& slice) { return slice.span > 0; })) {
            const ChartFill empty{Mix(m_theme.background, m_theme.text, 0.15), {}, ChartFill::Solid};
            DrawSlice({0, TwelveOClock, FullCircle}, empty);
        }
        for (const Slice& slice : slices) {
            if (slice.span > 0)
                DrawSlice(slice, m_picture.series[slice.series]);
        }
        DrawLight();

        std::vector<Slice> right;
        std::vector<Slice> left;
        for (const Slice& slice : slices)
            (slice.Middle() >= -TwelveOClock ? right : left).push_back(slice);
        // Clockwise order runs down the right side but up the left; LabelLevels needs both from
        // top to bottom.
        std::ranges::reverse(left);
        DrawLabels(right, 1);
        DrawLabels(left, -1);
    }

private:
    /// The part of the rim between two angles of the near half, which runs from 0 to -180.
    QPainterPath Rim(double from, double to) const
    {
        QPainterPath rim;
        rim.arcMoveTo(m_top, from);
        rim.arcTo(m_top, from, to - from);
        // The lower arc runs backwards, so that the outline closes with two straight edges and
        // does not cross itself.
        rim.arcTo(m_top.translated(0, m_depth), to, from - to);
        rim.closeSubpath();
        return rim;
    }

    void DrawSlice(const Slice& slice, const ChartFill& fill) const
    {
        m_painter.setPen(QPen(m_theme.Outline(fill.color), 1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        // Cuts the slice to the near half. A slice from 90 to -180 leaves 0 to -180; one from 90
        // to 45 gives 0 and 45, which is no rim.
        const double rimFrom = std::min(slice.start, 0.0);
        const double rimTo = std::max(slice.start - slice.span, -FullCircle / 2);
        if (rimFrom > rimTo) {
            m_painter.setBrush(fill.Brush(RimShade));
            m_painter.drawPath(Rim(rimFrom, rimTo));
        }

        QPainterPath top(m_top.center());
        // A full circle drawn as an arc from the centre would show a radius as a seam.
        if (slice.span < FullCircle)
            top.arcTo(m_top, slice.start, -slice.span);
        else
            top.addEllipse(m_top);
        top.closeSubpath();
        m_painter.setBrush(fill.Brush());
        m_painter.drawPath(top);
    }

    void DrawLight() const
    {
        QLinearGradient sheen(m_top.topLeft(), m_top.bottomRight());
        sheen.setColorAt(0, QColor(255, 255, 255, 100));
        sheen.setColorAt(1, QColor(255, 255, 255, 10));
        m_painter.setPen(Qt::NoPen);
        m_painter.setBrush(sheen);
        m_painter.drawEllipse(m_top);

        QLinearGradient curve(m_top.topLeft(), m_top.topRight());
        curve.setStops({{0, QColor(0, 0, 0, 60)}, {0.35, QColor(255, 255, 255, 36)}, {1, QColor(0, 0, 0, 80)}});
        m_painter.fillPath(Rim(0, -FullCircle / 2), curve);
    }

    /// Where a slice's leader starts: on the outline of the whole pie.
    QPointF Anchor(const Slice& slice) const
    {
        const double angle = qDegreesToRadians(slice.Middle());
        const QPointF point =
            m_top.center() + QPointF(std::cos(angle) * m_top.width() / 2, -std::sin(angle) * m_top.height() / 2);
        // On the near half the outline is the lower edge of the rim.
        return point + QPointF(0, std::sin(angle) < 0 ? m_depth : 0);
    }

    /// The middle of each label: level with its slice, unless that is taken.
    std::vector<double> LabelLevels(const std::vector<Slice>& slices) const
    {
        std::vector<double> levels;
        double highest = m_area.top() + m_lineHeight / 2;
        for (const Slice& slice : slices) {
            const double outwards = -std::sin(qDegreesToRadians(slice.Middle())) * m_lineHeight / 2;
            // Moves a label down until it is a line below the one before: at a line height of 20,
            // wanted levels of 30 and 35 become 30 and 50.
            levels.push_back(std::max(highest, Anchor(slice).y() + outwards));
            highest = levels.back() + m_lineHeight;
        }
        // The second pass goes upwards and lifts labels that the first pushed past the bottom.
        // They stay inside the area only if the lines fit its height, which DrawLabels sees to
        // beforehand.
        double lowest = m_area.bottom() - m_lineHeight / 2;
        for (auto level = levels.rbegin(); level != levels.rend(); ++level) {
            *level = std::min(*level, lowest);
            lowest = *level - m_lineHeight;
        }
        return levels;
    }

    /// The labels of one side, from top to bottom. Those of the thinnest slices give way when there is no room.
    void DrawLabels(std::vector<Slice> slices, int side) const
    {
        while (!slices.empty() && slices.size() * m_lineHeight > m_area.height())
            slices.erase(std::ranges::min_element(slices, {}, &Slice::span));

        const std::vector<double> levels = LabelLevels(slices);
        const double leaderEnd = m_top.center().x() + side * (m_top.width() / 2 + LeaderLength);
        const double room = (m_area.width() - m_top.width()) / 2 - LeaderLength - SliceLabelMargin;
        const double textLeft = side > 0 ? leaderEnd + SliceLabelMargin : leaderEnd - SliceLabelMargin - room;
        for (std::size_t index = 0; index < slices.size(); ++index) {
            const Slice& slice = slices[index];
            const QPointF anchor = Anchor(slice);
            const double y = std::floor(levels[index]) + 0.5;
            // The slant goes sideways by the height it has to cover plus the margin, but not
            // beyond the leader's end: 10 units of height give 15 sideways, and the rest is level.
            const double elbow =
                side * std::min(std::abs(y - anchor.y()) + SliceLabelMargin, side * (leaderEnd - anchor.x()));
            m_painter.setPen(m_theme.axis);
            m_painter.drawPolyline(QPolygonF({anchor, {anchor.x() + elbow, y}, {leaderEnd, y}}));

            const QString label = m_picture.labels.value(slice.series);
            m_painter.setPen(m_theme.text);
            m_painter.drawText(QRectF(textLeft, y - m_lineHeight / 2, room, m_lineHeight),
                               (side > 0 ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter | Qt::TextSingleLine,
                               m_painter.fontMetrics().elidedText(label, Qt::ElideMiddle, qCeil(room)));
        }
    }

    QPainter& m_painter;
    QRectF m_area;
    const ChartPicture& m_picture;
    const ChartTheme& m_theme;
    double m_lineHeight;
    double m_depth;
    QRectF m_top;
};

} // namespace

void DrawPie(QPainter& painter, const QRect& area, const ChartPicture& picture, const ChartTheme& theme)
{
    PiePainter(painter, area, picture, theme).Draw();
}
