/*
 * Paints a small gauge with a number, a coloured arc, a scale and a needle. SetPercent stores the
 * value and requests a repaint, and paintEvent turns it into a fraction of the scale. Arc, ticks
 * and needle all derive their angles from the same start and sweep, which keeps them aligned.
 */
#include <platform/widgets/DialPctSmall.h>

#include <QPainter>

#include <cmath>

namespace {

constexpr QColor FaceColor(0x20, 0x26, 0x2E);
constexpr QColor ScaleColor(0x9A, 0xA5, 0xB1);
constexpr QColor TrackColor(0x3A, 0x44, 0x50);

// Degrees, anticlockwise from three o'clock.
constexpr double StartAngle = 210;
// Negative, so the scale runs clockwise: empty at 210 degrees, half at 90 (straight up), full at
// -30.
constexpr double Sweep = -240;

constexpr double ArcRadius = 24;
constexpr int Divisions = 10;

/// The piece of the ray to that fraction of the scale which lies between two radii.
QLineF Ray(double fraction, double from, double to)
{
    const double angle = StartAngle + Sweep * fraction;
    return {QLineF::fromPolar(from, angle).p2(), QLineF::fromPolar(to, angle).p2()};
}

void DrawArc(QPainter& painter, double fraction, const QColor& color)
{
    painter.setPen(QPen(color, 3, Qt::SolidLine, Qt::FlatCap));
    // QPainter counts in sixteenths of a degree: half the scale is -120 degrees, or -1920.
    painter.drawArc(QRectF(-ArcRadius, -ArcRadius, 2 * ArcRadius, 2 * ArcRadius), qRound(StartAngle * 16),
                    qRound(Sweep * fraction * 16));
}

} // namespace

CDialPctSmall::CDialPctSmall(const QColor& color, QWidget* parent) : QWidget(parent), m_color(color)
{
    resize(Side, Side);
}

void CDialPctSmall::SetPercent(double percent)
{
    // Not-a-number would pass through the later clamp, so it becomes 0 here, as infinity does.
    m_percent = std::isfinite(percent) ? percent : 0;
    update();
}

void CDialPctSmall::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(FaceColor);
    painter.drawRoundedRect(rect(), 6, 6);

    QFont figure = font();
    figure.setPixelSize(11);
    figure.setBold(true);
    painter.setFont(figure);
    painter.setPen(Qt::white);
    painter.drawText(QRect(0, 0, Side, Side - 2), Qt::AlignHCenter | Qt::AlignBottom,
                     QString::number(m_percent, 'f', 0));

    // Limits only arc and needle; the number above shows the value as it was set.
    const double fraction = std::clamp(m_percent / FullScale, 0.0, 1.0);
    // From here on the centre of the dial is the origin, as Ray and DrawArc expect.
    painter.translate(Side / 2.0, Side / 2.0);
    DrawArc(painter, 1, TrackColor);
    DrawArc(painter, fraction, m_color);
    painter.setPen(ScaleColor);
    for (int i = 0; i <= Divisions; ++i)
        painter.drawLine(Ray(double(i) / Divisions, i % 5 == 0 ? 16 : 18.5, 21));
    painter.setPen(QPen(Qt::white, 1.6, Qt::SolidLine, Qt::RoundCap));
    // The negative radius gives the needle a short tail beyond the centre.
    painter.drawLine(Ray(fraction, -3, 19));
    // Drawn last and still filled with the face colour, so it covers the needle at the centre.
    painter.drawEllipse(QPointF(), 2.2, 2.2);
}
