#pragma once

#include <platform/mibmodel/AlarmResponse.h>

#include <QWidget>

#include <memory>

class QListWidgetItem;

namespace Ui {
class AlarmActionsEditor;
}

/// The check list of an alarm response's actions, with the text or the sound of the selected one.
class AlarmActionsEditor : public QWidget {
public:
    /// A trap is in the event log anyway, so its response lacks that action.
    enum class Actions { OfTrap, OfChartItem };

    explicit AlarmActionsEditor(QWidget* parent);
    ~AlarmActionsEditor() override;

    /// Starts on a copy of `response`. To be called once.
    void Edit(const CAlarmResponse& response, Actions actions);
    void SetReadOnly();

    /// The copy, with all that the user has entered so far.
    const CAlarmResponse& Response() const { return m_response; }

private:
    void ShowAction(int row);
    void OnChecked(QListWidgetItem* item);
    void SetActionText(const QString& text);

    std::unique_ptr<Ui::AlarmActionsEditor> m_ui;
    CAlarmResponse m_response;
};
