#pragma once

#include "tools/walk/WalkRowsModel.h"
#include "tools/walk/WalkStatus.h"

#include <platform/system/BackgroundJob.h>

#include <vector>

class CWalkStatusDlg;

/// Saves the walk list as a text file, or copies rows of it to the clipboard, row by row on the worker pool, while
/// the window shows how far it has come and may cancel it: a walk may have millions of rows. The rows must not change
/// meanwhile, so the window counts as busy until it ends. A save that is cancelled or fails leaves the file as it was.
class WalkListJob {
public:
    WalkListJob(CWalkStatusDlg& window, const WalkRowsModel& rows, ShowWalkStatus showStatus);

    bool IsRunning() const { return m_job.IsRunning(); }

    /// The header first, then every row, each line ended by a carriage return and a line feed.
    void StartSaving(const QString& path, const QString& header);
    /// The rows given, in their order; none stands for the whole list after the columns' titles.
    void StartCopying(std::vector<size_t> rows);
    void Cancel() { m_job.RequestStop(); }

private:
    struct Outcome {
        enum class Kind { Done, Cancelled, Failed };

        Kind kind = Kind::Done;
        QString copied{};
    };
    using Finish = std::function<void(Outcome)>;
    using ReportProgress = std::function<void(size_t rowsDone)>;

    template <typename Work>
    void Start(const QString& doing, size_t rowCount, Work work, Finish finish);
    Outcome WriteList(const QString& path, const QString& header, const std::stop_token& stop,
                      const ReportProgress& progress) const;
    Outcome CopyRows(const QString& titles, const std::vector<size_t>& rows, const std::stop_token& stop,
                     const ReportProgress& progress) const;
    void ShowProgress(size_t rowsDone);
    QString Line(size_t row) const;

    CWalkStatusDlg& m_window;
    const WalkRowsModel& m_rows;
    const ShowWalkStatus m_showStatus;
    std::pair<QString, WalkStatusImage> m_statusBefore; ///< Shown again once the job ends.
    QString m_doing;
    size_t m_rowCount = 0;
    JobProgress<size_t> m_progress;
    BackgroundJob<Outcome> m_job; ///< Last, so that it is stopped before what the work uses goes.
};
