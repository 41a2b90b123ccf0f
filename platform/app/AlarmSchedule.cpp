#include <platform/app/AlarmSchedule.h>

bool AlarmSchedule::AllowsAlarms(const QDateTime& time) const
{
    if (mode != Mode::Weekly)
        return mode != Mode::Never;

    const QDateTime local = time.toLocalTime();
    const int minute = local.time().hour() * 60 + local.time().minute();
    const Day& today = days.at(local.date().dayOfWeek() - 1);
    const Day& yesterday = days.at(local.date().addDays(-1).dayOfWeek() - 1);
    if (yesterday.enabled && yesterday.end < yesterday.begin && minute <= yesterday.end)
        return true;
    return today.enabled && minute >= today.begin && (minute <= today.end || today.end < today.begin);
}
