#include "console/StatisticsUpkeep.h"

#include "console/DataFiles.h"

#include <platform/app/Settings.h>
#include <platform/system/Clock.h>
#include <platform/system/Files.h>
#include <zusnmp/SnmpLogFile.h>
#include <zusnmp/TrendingFolders.h>

#include <QFileInfo>
#include <QMap>

using namespace std::chrono_literals;

StatisticsUpkeep::StatisticsUpkeep(Reporter report) : m_report(std::move(report))
{
    m_stepTimer.callOnTimeout([this] { RunStep(); });
    m_dayTimer.callOnTimeout([this] { CheckDay(); });
    m_dayTimer.start(1min);
    CheckDay();
}

void StatisticsUpkeep::CheckDay()
{
    // The last polls of a day reach its file up to one flush interval after midnight.
    const QDate day = Clock::Now().addDuration(-std::chrono::minutes(Settings::LogFlushInterval.Get() + 1)).date();
    if (std::exchange(m_day, day) == day)
        return;
    m_steps = {[this] { PlanFolder(TrendingFolders::Root()); }};
    m_stepTimer.start();
}

void StatisticsUpkeep::RunStep()
{
    const std::function<void()> step = std::move(m_steps.back());
    m_steps.pop_back();
    step();
    if (m_steps.empty())
        m_stepTimer.stop();
}

void StatisticsUpkeep::PlanFolder(const QString& folder)
{
    QStringList below = TrendingFolders::SubFolders(folder);
    if (const QFileInfo charts(Files::Resolve(folder + '/' + TrendingFolders::Charts));
        charts.isDir() && !charts.isSymLink())
        below << TrendingFolders::Charts;
    for (const QString& name : below)
        m_steps.emplace_back([this, path = folder + '/' + name] { PlanFolder(path); });

    QMap<QString, QStringList> months;
    for (const QString& path : ListDataFiles(folder)) {
        if (CSnmpLogFile::TimeFromPath(path) < Clock::Now().date())
            months[CSnmpLogFile::LogPathToMonthlyPath(path)] << path;
    }
    for (const QString& month : months.keys())
        m_steps.emplace_back([this, month, days = months[month]] { PlanMonth(month, days); });
}

void StatisticsUpkeep::PlanMonth(const QString& monthlyPath, const QStringList& days)
{
    if (CSnmpLogFile::IsMonthClosed(monthlyPath))
        return;

    // The days come first, one by one, and leave the month little to do. It tries again those that fail.
    m_steps.emplace_back([this, monthlyPath, days] { CompleteMonth(monthlyPath, days); });
    for (const QString& day : days)
        m_steps.emplace_back([day] { CSnmpLogFile::TestDailyStatsClosed(day); });
}

void StatisticsUpkeep::CompleteMonth(const QString& monthlyPath, const QStringList& days)
{
    const bool erasedMeanwhile = std::ranges::none_of(days, Files::Exists);
    if (erasedMeanwhile || CSnmpLogFile::TestMonthlyStatsClosed(monthlyPath)) {
        m_failedMonths.remove(monthlyPath);
    } else if (!m_failedMonths.contains(monthlyPath)) {
        m_failedMonths << monthlyPath;
        m_report(Files::WithWriteError(QString("The statistics \"%1\" could not be completed: a log of that month is "
                                               "damaged, or they cannot be written.")
                                           .arg(monthlyPath),
                                       monthlyPath, Files::ReasonLayout::SameLine));
    }
}
