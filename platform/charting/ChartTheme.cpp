/*
 * Derives chart colours from the palette by mixing, so that they follow a light or dark
 * background. Shade builds on Mix, and Legible and Outline build on Shade.
 */
#include "charting/ChartTheme.h"

namespace {

constexpr QRgb Tint = qRgb(0x4a, 0x86, 0xc8);

// Brightnesses, from 0 to 255, beyond which a colour fades into a dark or a light background.
constexpr double DarkestOnDark = 110;
constexpr double LightestOnLight = 165;
constexpr int NearlyBlack = 40;

int Brightness(const QColor& color)
{
    return qGray(color.rgb());
}

QColor Translucent(QColor color, int alpha)
{
    color.setAlpha(alpha);
    return color;
}

} // namespace

QColor Mix(const QColor& from, const QColor& to, double share)
{
    const auto mix = [share](int a, int b) { return qRound(a + (b - a) * share); };
    return {mix(from.red(), to.red()), mix(from.green(), to.green()), mix(from.blue(), to.blue())};
}

QColor Shade(const QColor& color, double amount)
{
    return Mix(color, amount > 0 ? Qt::white : Qt::black, qAbs(amount));
}

// The members are set in the order of their declaration, and later ones read background and text.
ChartTheme::ChartTheme(const QPalette& palette)
    : background(palette.color(QPalette::Base)), dark(Brightness(background) < 128),
      gradientEnd(Mix(background, Tint, 0.17)), text(palette.color(QPalette::Text)),
      faintText(Mix(text, background, 0.3)), axis(Translucent(text, 110)), grid(Translucent(text, 28)),
      wall(Translucent(text, 16))
{}

// Moves the colour just to the limit for its background: on a dark one, brightness 50 goes 60 /
// 205 of the way to white and reaches 110; on a light one, 220 is darkened by 0.25 to 165.
QColor ChartTheme::Legible(const QColor& color) const
{
    const double brightness = Brightness(color);
    if (dark && brightness < DarkestOnDark)
        return Shade(color, (DarkestOnDark - brightness) / (255 - brightness));
    if (!dark && brightness > LightestOnLight)
        return Shade(color, LightestOnLight / brightness - 1);
    return color;
}

QColor ChartTheme::Outline(const QColor& color) const
{
    return Shade(color, dark && Brightness(color) < NearlyBlack ? 0.35 : -0.35);
}
