#include "console/LogLoader.h"

#include <QCoreApplication>

namespace {

using FileDoneEvent = UserEvent<12>;
using LoadDoneEvent = UserEvent<13>;

} // namespace

LogLoader::LogLoader(const QStringList& paths)
    : m_paths(paths), m_worker([this](const std::stop_token& stop) { Load(stop); })
{}

void LogLoader::Load(const std::stop_token& stop)
{
    const std::stop_callback abort(stop, [this] { m_log.AbortLoad(); });
    for (const QString& path : m_paths) {
        if (stop.stop_requested())
            break;
        if (!m_log.LoadRawPolls(path, this))
            m_damaged << path;
        QCoreApplication::postEvent(this, new FileDoneEvent);
    }
    QCoreApplication::postEvent(this, new LoadDoneEvent);
}

void LogLoader::customEvent(QEvent* event)
{
    if (const auto* reached = LogProgressEvent::From(event)) {
        const double files = m_filesDone + static_cast<double>(reached->payload) / CSnmpLogFile::PeriodsPerDay;
        emit Progress(qRound(100 * files / static_cast<double>(m_paths.size())));
    } else if (FileDoneEvent::From(event)) {
        ++m_filesDone;
    } else if (LoadDoneEvent::From(event)) {
        const bool aborted = m_worker.get_stop_token().stop_requested();
        m_worker.join();
        emit Finished(aborted);
    }
}
