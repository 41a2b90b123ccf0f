#pragma once

#include <platform/app/AlarmSchedule.h>
#include <platform/widgets/PropertySheet.h>

#include <memory>

class QCheckBox;
class QTimeEdit;

namespace Ui {
class SchedulePage;
}

/// Edits a copy of an alarm schedule.
class CSchedulePage : public PropertyPage {
public:
    CSchedulePage(const QString& title, const QString& caption, const AlarmSchedule& schedule);
    ~CSchedulePage() override;

    /// As it was when the page was last applied.
    const AlarmSchedule& Schedule() const { return m_schedule; }

    bool OnApply() override;

private:
    struct DayRow {
        QCheckBox* enabled;
        QTimeEdit* begin;
        QTimeEdit* end;
    };

    DayRow AddDayRow(int index);

    std::unique_ptr<Ui::SchedulePage> m_ui;
    AlarmSchedule m_schedule;
    std::vector<DayRow> m_rows;
};
