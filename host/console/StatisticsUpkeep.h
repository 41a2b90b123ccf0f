#pragma once

#include <QDate>
#include <QSet>
#include <QTimer>

#include <functional>
#include <vector>

/// Completes the daily and monthly statistics of all trending logs, after the start and after each midnight.
///
/// It works on the interface thread, where the charts write their logs, so that the two never meet in a file; and
/// it takes one folder or one file per turn of the event loop.
class StatisticsUpkeep {
public:
    using Reporter = std::function<void(const QString& failure)>;

    explicit StatisticsUpkeep(Reporter report);

    /// Starts a round unless this day has had one. A timer calls it every minute.
    void CheckDay();
    bool IsBusy() const { return !m_steps.empty(); }

private:
    void RunStep();
    void PlanFolder(const QString& folder);
    void PlanMonth(const QString& monthlyPath, const QStringList& days);
    void CompleteMonth(const QString& monthlyPath, const QStringList& days);

    Reporter m_report;
    std::vector<std::function<void()>> m_steps; ///< The last is the next.
    QSet<QString> m_failedMonths;
    QDate m_day;
    QTimer m_dayTimer;
    QTimer m_stepTimer;
};
