#pragma once

#include "tools/discovery/DiscSnmpDevTaskManager.h"

#include <QWidget>

#include <memory>

class CSnmpDeviceListCtrl;

namespace Ui {
class DiscSnmpDevDlg;
}

/// The heart of the discovery window: the profile, the runs, and the list of the devices found.
class CDiscSnmpDevDlg : public QWidget {
    Q_OBJECT

public:
    enum class State { New, Running, Stopping, Finished, Stopped };

    struct Counts {
        quint64 found = 0; ///< Reports, of which two may be of one device.
        quint64 tested = 0;
        quint64 total = 0; ///< With the addresses that are passed over.
    };

    explicit CDiscSnmpDevDlg(QWidget* parent = nullptr);
    ~CDiscSnmpDevDlg() override;

    bool IsIdle() const { return m_state != State::Running && m_state != State::Stopping; }
    QString StatusText() const;
    const Counts& RunCounts() const { return m_counts; }
    const CSnmpDeviceArray& Devices() const { return m_devices; }
    const CSnmpDeviceListCtrl& List() const;

    // Each command does nothing in a state to which it does not apply.
    void StartDiscovery();
    void StopDiscovery();
    void ClearDevices();
    void EditSettings();

    /// For a window that closes: stops the run, waits for its end and saves what it found.
    void EndDiscovery();

signals:
    /// The state, a count or the list has changed.
    void StateChanged();

private:
    void LoadFiles();
    void SaveDevices();
    void ReportFailure(const QString& action, const QString& path);
    void SetState(State state);
    bool CheckProfile();
    void ShowDevices(const CSnmpDeviceArray& devices);
    void ShowProgress(const CDiscSnmpDevTaskManager::Progress& progress);
    void OnDiscoveryFinished();
    void OnAddToSnmpDevices();

    std::unique_ptr<Ui::DiscSnmpDevDlg> m_ui;
    DiscoveryProfile m_profile;
    CSnmpDeviceArray m_devices;
    State m_state = State::New;
    Counts m_counts;
    CDiscSnmpDevTaskManager m_manager{*this, [this](const auto& progress) { ShowProgress(progress); }};
};
