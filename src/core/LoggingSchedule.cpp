/*
 * Decides from flags, weekday bits and a range of minutes whether logging or polling is allowed at
 * a given time.
 */
#include <zusnmp/LoggingSchedule.h>

bool LoggingSchedule::AllowsLogging(const QDateTime& time) const
{
    if (flags & LogAlways)
        return true;
    const QDateTime local = time.toLocalTime();
    // Qt counts Monday as 1 and Sunday as 7, so the remainder makes Sunday bit 0 and Saturday bit
    // 6.
    const int day = local.date().dayOfWeek() % 7;
    const int minute = local.time().hour() * 60 + local.time().minute();
    // The end minute is excluded: with begin 480 and end 1020, logging runs from 08:00 up to but
    // not including 17:00.
    return (weekDays & (1 << day)) && begin <= minute && minute < end;
}

bool LoggingSchedule::AllowsPolling(const QDateTime& time) const
{
    return (flags & KeepPolling) || AllowsLogging(time);
}
