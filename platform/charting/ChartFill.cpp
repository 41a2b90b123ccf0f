#include <platform/charting/ChartFill.h>

#include "charting/ChartTheme.h"

#include <QImage>
#include <QPainter>

#include <array>

namespace {

constexpr int HatchSize = 8;
using CHatchBits = std::array<quint8, HatchSize>;

constexpr std::array<CHatchBits, ChartFill::HatchCount> g_HatchBits{{
    {0xFF, 0x00, 0x00, 0x00, 0xFF, 0x00, 0x00, 0x00}, // horizontal
    {0x01, 0x02, 0x04, 0x08, 0x10, 0x20, 0x40, 0x80}, // rising
    {0x80, 0x40, 0x20, 0x10, 0x08, 0x04, 0x02, 0x01}, // falling
    {0x88, 0x88, 0x88, 0x88, 0x88, 0x88, 0x88, 0x88}, // vertical
    {0xFF, 0x88, 0x88, 0x88, 0xFF, 0x88, 0x88, 0x88}, // squares
    {0x80, 0x41, 0x22, 0x14, 0x08, 0x14, 0x22, 0x41}, // diamonds
    {0xC0, 0xC0, 0x00, 0x00, 0x0C, 0x0C, 0x00, 0x00}, // dots
}};

/// A wide tile fills a scan line in few copies.
constexpr int TileWidth = 4 * HatchSize;

} // namespace

QBrush ChartFill::Brush(double shade, int opacity) const
{
    const auto tone = [=](const QColor& base) {
        QColor shaded = Shade(base, shade);
        shaded.setAlpha(opacity);
        return shaded;
    };
    if (!IsHatched())
        return tone(color);

    const QRgb paper = qPremultiply(tone(color).rgba());
    const QRgb ink = qPremultiply(tone(patternColor).rgba());
    QImage tile(TileWidth, HatchSize, opacity < 255 ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    for (int y = 0; y < HatchSize; ++y) {
        auto* line = reinterpret_cast<QRgb*>(tile.scanLine(y));
        for (int x = 0; x < TileWidth; ++x)
            line[x] = g_HatchBits[hatch][y] & (0x80 >> x % HatchSize) ? ink : paper;
    }
    return tile;
}

void ChartFill::PaintSwatch(QPainter& painter, const QRect& rect) const
{
    constexpr double Radius = 2;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrushOrigin(rect.topLeft());
    painter.setBrush(Brush());
    painter.setPen(Mix(color, Qt::darkGray, 0.65));
    painter.drawRoundedRect(QRectF(rect).adjusted(0.5, 0.5, -0.5, -0.5), Radius, Radius);
    painter.restore();
}
