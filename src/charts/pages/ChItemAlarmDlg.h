#pragma once

#include <QDialog>

class AlarmActionsEditor;
class CAlarmResponse;

/// "Edit Alarm Response": what is done when a threshold is crossed.
class CChItemAlarmDlg : public QDialog {
public:
    /// OK changes `response`; its trap settings are carried over as they are.
    CChItemAlarmDlg(QWidget* parent, CAlarmResponse& response);

    /// Whether the response's trap settings are to be those of every alarm of the chart.
    bool ApplyToAll() const;

    /// Copies the trap settings, except the SNMP version.
    void CopyTrapSettingsTo(CAlarmResponse& target) const;

    void accept() override;

private:
    CAlarmResponse& m_response;
    AlarmActionsEditor* m_actions;
};
