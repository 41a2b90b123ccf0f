#include <platform/charting/ChartGraphics.h>

#include "charting/ChartPlot.h"

#include <QPainter>
#include <QScopeGuard>

#include <cmath>

namespace {

using Mode = ChartPicture::Mode;

constexpr QMargins Margins(12, 10, 16, 8);
constexpr int Spacing = 8;
constexpr int DotRadius = 4;

/// Line by line, which is much faster than a gradient brush over a whole window.
void DrawBackground(QPainter& painter, const QRect& area, bool gradient, const ChartTheme& theme)
{
    if (!gradient) {
        painter.fillRect(area, theme.background);
        return;
    }
    for (int line = 0; line < area.height(); ++line) {
        painter.fillRect(area.left(), area.top() + line, area.width(), 1,
                         Mix(theme.background, theme.gradientEnd, double(line) / area.height()));
    }
}

/// Returns the height that it took.
int DrawHeading(QPainter& painter, const QRect& area, const ChartPicture& picture, const ChartTheme& theme)
{
    const QFont plain = painter.font();
    QFont bold = plain;
    bold.setBold(true);
    const QFontMetrics metrics(bold, painter.device());

    const bool hasDot = picture.statusColor.isValid();
    const QColor statusColor = hasDot ? theme.Legible(picture.statusColor) : theme.faintText;
    const int dotWidth = hasDot ? 2 * DotRadius + Spacing : 0;
    const int statusWidth =
        picture.status.isEmpty() ? 0 : Spacing + painter.fontMetrics().horizontalAdvance(picture.status);
    const QString title = metrics.elidedText(picture.title, Qt::ElideLeft, area.width() - dotWidth - statusWidth);
    const int titleWidth = metrics.horizontalAdvance(title);
    const int titleLeft = area.left() + (area.width() + dotWidth - titleWidth - statusWidth) / 2;
    const int baseline = area.top() + metrics.ascent();

    if (hasDot) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(statusColor);
        painter.drawEllipse(QPointF(titleLeft - Spacing - DotRadius, baseline - metrics.capHeight() / 2.0), DotRadius,
                            DotRadius);
    }
    painter.setFont(bold);
    painter.setPen(theme.text);
    painter.drawText(titleLeft, baseline, title);
    painter.setFont(plain);
    painter.setPen(statusColor);
    painter.drawText(titleLeft + titleWidth + Spacing, baseline, picture.status);
    return metrics.height() + Spacing / 2;
}

} // namespace

double ChartPicture::Value(int sample, int seriesIndex) const
{
    const double value = values[sample * series.size() + seriesIndex];
    return std::isfinite(value) ? value : 0;
}

CChartGraphics::CChartGraphics(QPainter& painter, QPalette palette) : m_painter(painter), m_palette(std::move(palette))
{}

QRect CChartGraphics::Draw(const QRect& area, const ChartPicture& picture)
{
    m_painter.save();
    const QScopeGuard restore([this] { m_painter.restore(); });
    const ChartTheme theme(m_palette);
    DrawBackground(m_painter, area, picture.gradient, theme);

    m_painter.setRenderHint(QPainter::Antialiasing);
    QRect body = area - Margins;
    body.setTop(body.top() + DrawHeading(m_painter, body, picture, theme));
    if (body.isEmpty())
        return {};
    if (picture.mode == Mode::Pie3D) {
        DrawPie(m_painter, body, picture, theme);
        return {};
    }

    const ChartPlot plot(body, picture, m_painter.fontMetrics());
    if (plot.Bounds().isEmpty())
        return {};
    plot.DrawAxes(m_painter, theme);
    if (picture.SampleCount() > 0) {
        const bool lines = picture.mode == Mode::Lines || picture.mode == Mode::Lines3D;
        (lines ? DrawLines : DrawColumns)(m_painter, plot, picture, theme);
    }
    return plot.Bounds();
}
