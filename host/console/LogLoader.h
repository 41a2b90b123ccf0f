#pragma once

#include <platform/system/BackgroundJob.h>
#include <zusnmp/SnmpLogFile.h>

#include <QObject>

/// Loads daily data files into one log, in a worker. Destroying it ends the load without a further signal.
class LogLoader : public QObject {
    Q_OBJECT

public:
    explicit LogLoader(const QStringList& paths);

    /// Finished() follows, with the rows so far, and counts the load as stopped even when its last rows were read
    /// before it heard of this.
    void Abort()
    {
        m_aborted = true;
        m_job.RequestStop();
    }

    // The results, for after Finished().
    CSnmpLogFile& Log() { return m_log; }
    const QStringList& DamagedFiles() const { return m_damaged; }

signals:
    void Progress(int percent);
    void Finished(bool aborted);

private:
    /// True when it was stopped.
    bool Load(const std::stop_token& stop);

    const QStringList m_paths;
    CSnmpLogFile m_log; ///< With the list below, the worker's until Finished().
    QStringList m_damaged;
    bool m_aborted = false; ///< The interface thread's.
    JobProgress<int> m_percent{*this, [this](int percent) { emit Progress(percent); }};
    BackgroundJob<bool> m_job{*this}; ///< Last, so that it is stopped before what it uses goes.
};
