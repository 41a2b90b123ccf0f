#pragma once

#include "tools/walk/MibWalk.h"
#include "tools/walk/WalkProfile.h"
#include "tools/walk/WalkStatus.h"

#include <platform/system/BackgroundJob.h>

#include <QObject>
#include <QTimer>

class CWalkStatusDlg;
class WalkResults;

namespace Ui {
class WalkStatusDlg;
}

/// The walk of the walk window: the device and the OID that it starts from, chosen in the window's boxes, and the
/// rows that it passes to the results as they come.
class WalkRun : public QObject {
public:
    WalkRun(CWalkStatusDlg& window, Ui::WalkStatusDlg& form, WalkResults& results, ShowWalkStatus showStatus);

    bool IsWalking() const { return m_walk.IsRunning(); }

    /// Of the last walk that was started.
    const WalkTarget& Target() const { return m_target; }

    /// Asks for a device first when none is chosen.
    void StartWalk();
    void StopWalk();
    void EditWalkSettings();

private:
    void FillDeviceBox(const QString& chosenName);
    void ApplyWalkProfile(int index);
    std::optional<AsnObjectIdentifier> ReadInitialOid();
    void CollectProgress();
    void WalkFinished(const MibWalk::End& end);
    void WalkCutShort();

    CWalkStatusDlg& m_window;
    Ui::WalkStatusDlg& m_form;
    WalkResults& m_results;
    const ShowWalkStatus m_showStatus;
    CWalkProfileArray m_profiles; ///< In the order of the device box.
    WalkTarget m_target;
    int m_rmonLimit = 0;
    QTimer m_collectTimer; ///< Runs while the walk does.
    HandBack m_walkEnded;  ///< Before the walk, which may call on it until it goes.
    MibWalk m_walk;
};
