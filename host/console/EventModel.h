#pragma once

#include <zusnmp/EventRecord.h>

#include <QAbstractTableModel>
#include <QIcon>
#include <QTimer>

#include <deque>

/// The latest events, oldest first. New ones become rows a few times a second, however fast they arrive.
class EventModel : public QAbstractTableModel {
public:
    enum Column { TimeColumn, DeviceColumn, TextColumn, ColumnCount };

    static constexpr size_t MaxEvents = 5000;

    explicit EventModel(QObject* parent = nullptr);

    void Add(std::unique_ptr<EventRecord> record);

    /// Makes rows of the waiting events now.
    void Flush();
    void Clear();

    /// It lasts until the model next changes.
    const EventRecord& RecordAt(int row) const { return *m_rows.at(row).record; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    struct Entry {
        std::unique_ptr<EventRecord> record;
        QString device; ///< Its name at that time.
    };

    std::deque<Entry> m_rows;
    std::deque<Entry> m_waiting;
    QTimer m_batchTimer;
    QMap<EventCode, QIcon> m_icons;
};
