#pragma once

#include <zusnmp/SnmpLogFile.h>

#include <QObject>

#include <thread>

/// Loads daily data files into one log, in a worker. Destroying it ends the load without a further signal.
class LogLoader : public QObject {
    Q_OBJECT

public:
    explicit LogLoader(const QStringList& paths);

    /// Finished() follows, with the rows so far.
    void Abort() { m_worker.request_stop(); }

    // The results, for after Finished().
    CSnmpLogFile& Log() { return m_log; }
    const QStringList& DamagedFiles() const { return m_damaged; }

signals:
    void Progress(int percent);
    void Finished(bool aborted);

protected:
    void customEvent(QEvent* event) override;

private:
    void Load(const std::stop_token& stop);

    const QStringList m_paths;
    int m_filesDone = 0;
    CSnmpLogFile m_log;
    QStringList m_damaged;
    std::jthread m_worker; ///< Last, so that it is joined before what it uses goes.
};
