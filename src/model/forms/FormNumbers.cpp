#include "model/forms/FormNumbers.h"

#include <cmath>
#include <cstdlib>
#include <limits>

qint64 LeadingInteger(const QString& text)
{
    return std::strtoll(text.toLatin1().constData(), nullptr, 10);
}

qint64 TruncateToInteger(double value)
{
    using Limits = std::numeric_limits<qint64>;
    if (std::isnan(value))
        return 0;
    if (std::abs(value) >= static_cast<double>(Limits::max()))
        return value > 0 ? Limits::max() : Limits::min();
    return static_cast<qint64>(value);
}

QString FormatDecimal(double value)
{
    return QString::number(value, 'f', 3);
}

QColor ColorFromText(const QString& text)
{
    const auto swapped = static_cast<QRgb>(LeadingInteger(text));
    return {qBlue(swapped), qGreen(swapped), qRed(swapped)};
}

QString ColorToText(const QColor& color)
{
    return QString::number(qRgba(color.blue(), color.green(), color.red(), 0));
}
