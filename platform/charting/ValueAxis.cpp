/*
 * Chooses a round step for a range, places ticks at its multiples, and turns values into shares of
 * the axis height.
 */
#include "charting/ValueAxis.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// Bounds that keep the arithmetic finite whatever an expression yields.
constexpr double Largest = 1e300;
constexpr double Smallest = 1e-300;

/// In steps; absorbs the error of a division.
constexpr double Tolerance = 1e-9;

// Takes the first factor that is large enough: a least step of 23 is 2.3 tens, so the result is
// 25.
double RoundStep(double least)
{
    const double decade = std::pow(10, std::floor(std::log10(least)));
    for (const double factor : {1.0, 2.0, 2.5, 5.0}) {
        if (factor + Tolerance >= least / decade)
            return factor * decade;
    }
    return 10 * decade;
}

} // namespace

// For 0 to 87 in 5 steps, 17.4 becomes 20 and the top 100. With a fixed top of 87 the tick at 80
// is dropped, as 7 is not more than half a step.
ValueAxis::ValueAxis(double low, double high, bool fixedTop, int maxSteps)
    : m_low(std::clamp(low, -Largest, 0.0)), m_high(high > Smallest ? std::min(high, Largest) : 1)
{
    const double step = RoundStep((m_high - m_low) / std::max(maxSteps, 1));
    const int first = static_cast<int>(std::floor(m_low / step + Tolerance));
    const int last = std::max(1, static_cast<int>(std::ceil(m_high / step - Tolerance)));
    m_low = first * step;
    if (!fixedTop)
        m_high = last * step;

    // A tick just below a fixed top would run into the top's label.
    for (int index = first; index < last; ++index) {
        if (index <= 0 || m_high - index * step > step / 2)
            m_ticks.push_back(index * step);
    }
    m_ticks.push_back(m_high);
}

double ValueAxis::Position(double value) const
{
    return (std::clamp(value, m_low, m_high) - m_low) / (m_high - m_low);
}

QString ValueAxis::Label(double value)
{
    constexpr std::array Prefixes{"", " k", " M", " G", " T", " P", " E"};
    constexpr int Digits = 5;
    double scaled = value;
    // From 1000 E upwards no prefix is left, and the plain number is returned.
    for (const char* prefix : Prefixes) {
        if (std::abs(scaled) < 1000)
            return QString::number(scaled, 'g', Digits) + prefix;
        scaled /= 1000;
    }
    return QString::number(value, 'g', Digits);
}
