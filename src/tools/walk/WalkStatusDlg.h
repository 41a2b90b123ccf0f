#pragma once

#include "tools/walk/WalkProfile.h"
#include "tools/walk/WalkResults.h"
#include "tools/walk/WalkTreeJobs.h"

#include <QTimer>
#include <QWidget>

namespace Ui {
class WalkStatusDlg;
}

/// The body of the walk window: the choice of device and OID, the walk, and its results as a list and as a tree.
///
/// The list is the master copy. The tree is built from it once, and is out of its widget while a job works on it.
class CWalkStatusDlg : public QWidget {
    Q_OBJECT

public:
    using StatusImage = WalkStatusImage;

    explicit CWalkStatusDlg(QWidget* parent);
    ~CWalkStatusDlg() override;

    const QString& StatusText() const { return m_statusText; }
    StatusImage Image() const { return m_image; }
    int RowCount() const { return m_results.RowCount(); }

    bool IsWalking() const { return m_walk.IsRunning(); }

    /// Neither a walk nor a job on the tree runs. All commands but StopWalk() need that.
    bool IsIdle() const { return !IsWalking() && !m_treeJobs.IsRunning(); }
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

signals:
    /// The status, the number of rows or the commands that apply may have changed.
    void StateChanged();

private:
    void SetStatus(const QString& text, StatusImage image);

    // The device and the walk.
    void FillDeviceBox(const QString& chosenName);
    void ApplyWalkProfile(int index);
    std::optional<AsnObjectIdentifier> ReadInitialOid();
    void CollectProgress();
    void WalkFinished(const MibWalk::End& end);
    void WalkCutShort();

    std::unique_ptr<Ui::WalkStatusDlg> m_ui;
    QString m_statusText = "Idle";
    StatusImage m_image = StatusImage::None;
    WalkResults m_results;
    CWalkProfileArray m_profiles; ///< In the order of the device box.
    WalkTarget m_target;
    int m_rmonLimit = 0;
    QTimer m_collectTimer;
    HandBack m_walkEnded; ///< Before the walk, which may call on it until it goes.
    MibWalk m_walk;
    WalkTreeJobs m_treeJobs;
};
