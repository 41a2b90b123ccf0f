#include "console/LogLoader.h"

LogLoader::LogLoader(const QStringList& paths) : m_paths(paths)
{
    m_job.Start([this](const std::stop_token& stop) { return Load(stop); },
                [this](bool aborted) { emit Finished(aborted || m_aborted); });
}

bool LogLoader::Load(const std::stop_token& stop)
{
    const std::stop_callback abort(stop, [this] { m_log.AbortLoad(); });
    const auto files = static_cast<double>(m_paths.size());
    for (qsizetype done = 0; done < m_paths.size() && !stop.stop_requested(); ++done) {
        const auto reached = [this, done, files](int period) {
            const double day = static_cast<double>(period) / CSnmpLogFile::PeriodsPerDay;
            m_percent.Set(qRound(100 * (static_cast<double>(done) + day) / files));
        };
        if (!m_log.LoadRawPolls(m_paths[done], reached))
            m_damaged << m_paths[done];
    }
    return stop.stop_requested();
}
