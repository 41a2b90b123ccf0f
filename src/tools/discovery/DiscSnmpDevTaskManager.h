#pragma once

#include "tools/discovery/AddressQueue.h"
#include "tools/discovery/DiscSnmpDevTask.h"
#include "tools/discovery/DiscoveryRecords.h"

#include <platform/system/BackgroundJob.h>
#include <platform/system/TaskThreads.h>

#include <mutex>
#include <optional>

/// Runs discoveries, one at a time, with an engine of its own. Each worker of the pool takes the next address when
/// it is free, and never waits for the window, which is shown the progress in batches. The public functions belong
/// to the window's thread.
class CDiscSnmpDevTaskManager {
public:
    struct Progress {
        CSnmpDeviceArray found{};
        quint64 tested = 0;
        bool ended = false;
    };

    /// `show` gets, on the window's thread, what has happened since it was last called or TakeProgress() was.
    CDiscSnmpDevTaskManager(QObject& notifyWnd, std::function<void(Progress)> show)
        : m_progress(notifyWnd, std::move(show))
    {}
    ~CDiscSnmpDevTaskManager();

    /// Once the last run has ended. False, after a message, when the run cannot begin.
    bool Start(CIpRangeArray ranges, const CSnmpCredentialsArray& credentials);

    /// Cuts every wait short and hands out no further address. The run's end is reported as usual.
    void CancelAll() { m_stop.request_stop(); }
    bool IsStopped() const { return m_stop.stop_requested(); }

    /// Blocks until the workers are gone, and closes the engine.
    void WaitForEnd();

    /// What has happened since the last call, or the last `show`.
    Progress TakeProgress() { return m_progress.Take(); }

private:
    void DiscoveryTaskProc(const std::stop_token& stop);
    std::optional<quint32> NextAddress();
    void ReportTested(std::optional<CSnmpDevice> device);
    void ReportWorkerEnded();

    CSnmp m_engine;
    std::vector<PreparedCredential> m_credentials; ///< Constant during a run.
    JobProgress<Progress> m_progress;
    std::stop_source m_stop;
    std::optional<TaskThreads> m_workers; ///< During a run, sized by the settings.

    std::mutex m_lock; ///< Guards the members below.
    AddressQueue m_addresses;
    int m_activeWorkers = 0;
};
