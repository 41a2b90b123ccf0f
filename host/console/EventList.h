#pragma once

#include "console/EventModel.h"

#include <QTreeView>

/// The console's event log. While it shows its end, it follows the new events. Activating a trap shows it.
class EventList : public QTreeView {
public:
    explicit EventList(QWidget* parent = nullptr);

    EventModel& Model() { return *m_model; }

    /// Logs a failure of the console's own.
    void AddError(const QString& text);

    /// Logs that something of the console's own works again.
    void AddNote(const QString& text);

private:
    EventModel* m_model;
    bool m_following = true;
};
