#pragma once

#include <platform/app/BaseChildFrame.h>
#include <zusnmp/SwitchLocator.h>
#include <zusnmp/WalkSwitch.h>

#include <QTimer>

#include <chrono>

namespace Ui {
class SwitchStationsView;
}

/// Walks a switch and lists its stations. The list of the last good walk stays until another one has a result.
class SwitchStationsFrame : public CBaseChildFrame {
public:
    /// Lets the user choose a switch, and opens a window that walks it.
    static void Open(QWidget* parent);

    explicit SwitchStationsFrame(ChosenSwitch chosen);
    ~SwitchStationsFrame() override;

private:
    void OnClose() override;

    void Start();
    void Cancel();
    void Poll();
    void Finish();
    int ShowStations();
    void ShowState(bool walking, const QString& status);

    const ChosenSwitch m_switch;
    const std::unique_ptr<Ui::SwitchStationsView> m_ui;
    QAction* m_start;
    QAction* m_cancel;
    CWalkSwitch m_walk;
    QTimer m_pollTimer;
    std::optional<std::chrono::milliseconds> m_nextWalk; ///< In Clock::Ticks(), while it waits to walk again.
};
