/*
 * Turns dash-separated year-month and year-month-day names into display dates, and a Unix time
 * into seconds since local midnight.
 */
#include "core/Dates.h"

#include <QDateTime>
#include <QLocale>

namespace {

constexpr int FirstYear = 1900;

int LeadingNumber(QStringView text)
{
    const auto end = std::ranges::find_if_not(text, [](QChar character) { return character.isDigit(); });
    // A text without leading digits gives 0, which as year, month or day makes the date invalid.
    return text.first(end - text.begin()).toInt();
}

std::optional<QString> Format(const QString& name, int day, const QString& format)
{
    // For "2009-03-07" the section after the first dash is "03-07", whose leading digits give
    // month 3.
    const QDate date(LeadingNumber(name), LeadingNumber(name.section('-', 1)), day);
    // An invalid QDate has year 0, so this one comparison refuses impossible dates such as
    // "2009-13" as well as years before 1900.
    return date.year() >= FirstYear ? std::optional(QLocale::c().toString(date, format)) : std::nullopt;
}

} // namespace

std::optional<QString> FormatMonthName(const QString& name)
{
    return name.contains('-') ? Format(name, 1, "MMM-yyyy") : name;
}

std::optional<QString> FormatDayName(const QString& name)
{
    return name.count('-') > 1 ? Format(name, LeadingNumber(name.section('-', -1)), "dd-MMM-yyyy") : name;
}

int GetSecondsOfDay(quint32 time, int daylightBias)
{
    const QDateTime local = QDateTime::fromSecsSinceEpoch(time);
    return QTime(0, 0).secsTo(local.time()) + (daylightBias && local.isDaylightTime() ? daylightBias : 0);
}
