#pragma once

#include "tools/walk/WalkListJob.h"
#include "tools/walk/WalkResults.h"
#include "tools/walk/WalkRun.h"
#include "tools/walk/WalkTreeJobs.h"

#include <QWidget>

namespace Ui {
class WalkStatusDlg;
}

/// The body of the walk window: the choice of device and OID, the walk, and its results as a list and as a tree.
///
/// The list is the master copy. The tree is built from it once, and is out of its widget while a job works on it.
/// The window holds the parts and passes its commands on: WalkRun walks, WalkResults shows the rows, WalkTreeJobs
/// builds and names the tree, WalkFiles saves and prints the results, and WalkListJob writes and copies the list.
class CWalkStatusDlg : public QWidget {
    Q_OBJECT

public:
    using StatusImage = WalkStatusImage;

    explicit CWalkStatusDlg(QWidget* parent);
    ~CWalkStatusDlg() override;

    const QString& StatusText() const { return m_statusText; }
    StatusImage Image() const { return m_image; }
    int RowCount() const { return m_results.RowCount(); }

    bool IsWalking() const { return m_run.IsWalking(); }

    /// Neither a walk nor a job on the tree or the list runs. All commands but StopWalk() and CancelListJob() need
    /// that.
    bool IsIdle() const { return !IsWalking() && !m_treeJobs.IsRunning() && !m_listJob.IsRunning(); }
    /// The list is being saved or copied.
    bool IsListJobRunning() const { return m_listJob.IsRunning(); }
    bool IsListMode() const { return m_results.IsListMode(); }

    /// There are rows, and nothing works on them.
    bool HasResults() const { return IsIdle() && RowCount() > 0; }
    bool CanIdentifyNodes() const { return IsIdle() && !IsListMode() && m_results.HasTree(); }
    bool CanSetValue() const { return m_results.CanSetValue(); }

    /// Asks for a device first when none is chosen.
    void StartWalk();
    void StopWalk();
    void EditWalkSettings();
    void ClearWalkResults();
    void SetListMode(bool listMode);
    void SetWalkValue();
    void IdentifyNodes();
    void SaveWalkResults();
    void PrintWalkResults();
    /// The rows given, or the whole list with its columns' titles.
    void CopyListRows(const QModelIndexList& rows);
    void CancelListJob();

signals:
    /// The status, the number of rows or the commands that apply may have changed.
    void StateChanged();

private:
    void SetStatus(const QString& text, StatusImage image);

    std::unique_ptr<Ui::WalkStatusDlg> m_ui;
    QString m_statusText = "Idle";
    StatusImage m_image = StatusImage::None;
    WalkResults m_results;
    WalkRun m_run;
    WalkTreeJobs m_treeJobs;
    WalkListJob m_listJob; ///< Last, so that it ends before the rows that it reads go.
};
