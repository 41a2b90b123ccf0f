#pragma once

#include <platform/widgets/PropertySheet.h>
#include <zusnmp/LoggingSchedule.h>

#include <memory>
#include <optional>

class QCheckBox;

namespace Ui {
class CollectDatesPage;
}

/// The page "Data Logging" of a device.
class CCollectDatesPage : public PropertyPage {
public:
    /// Applying the page writes into `schedule`.
    explicit CCollectDatesPage(LoggingSchedule& schedule);
    ~CCollectDatesPage() override;

    bool OnKillActive() override;
    bool OnApply() override;

private:
    struct Window {
        quint16 begin;
        quint16 end;
    };

    /// Nothing, after a message, when a field holds no hour or minute.
    std::optional<Window> ReadWindow();

    /// Sunday first.
    QList<QCheckBox*> DayBoxes() const;
    quint16 ReadDays() const;

    std::unique_ptr<Ui::CollectDatesPage> m_ui;
    LoggingSchedule& m_schedule;
};
