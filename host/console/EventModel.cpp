/*
 * Collects events in a waiting queue and turns them into table rows in batches. Add starts a
 * single-shot timer, and Flush moves all that has gathered into m_rows when it fires, so a flood
 * of events costs the view a few updates a second instead of one for each event. Both queues are
 * held to MaxEvents by dropping the oldest entries.
 */
#include "console/EventModel.h"

#include <platform/widgets/Icons.h>
#include <zusnmp/DeviceTree.h>

#include <QDateTime>

namespace {

constexpr std::chrono::milliseconds BatchInterval{200};

QString DeviceName(const EventRecord& record)
{
    if (record.device == EventRecord::NoDevice)
        return {};
    // A device that is no longer known gives an empty name.
    return GetSnmpAgentDescription(record.device).value_or(CSnmpAgentDescription()).name;
}

const char* IconName(EventCode code)
{
    switch (code) {
    case EventCode::ChartRecovered:
    case EventCode::Recovered:
        return "ok";
    case EventCode::TrapReceived:
        return "trap";
    case EventCode::TimedOut:
    case EventCode::AlarmTriggered:
        return "warning";
    default:
        return "error";
    }
}

} // namespace

EventModel::EventModel(QObject* parent) : QAbstractTableModel(parent)
{
    m_batchTimer.setSingleShot(true);
    m_batchTimer.setInterval(BatchInterval);
    connect(&m_batchTimer, &QTimer::timeout, this, &EventModel::Flush);
}

void EventModel::Add(std::unique_ptr<EventRecord> record)
{
    // Such an event only repeats what a device's window has reported.
    if (record->code == EventCode::TrapReceived && !record->object)
        return;
    // Loaded once for each code; data() only looks icons up and relies on this having run.
    if (!m_icons.contains(record->code))
        m_icons[record->code] = LoadIcon(IconName(record->code));
    // Besides limiting memory, this keeps a batch within MaxEvents, so Flush never has to remove
    // more rows than there are.
    if (m_waiting.size() == MaxEvents)
        m_waiting.pop_front();
    // Looked up before the record is moved away, and kept as text, so a later renaming or deletion
    // of the device leaves old rows unchanged.
    QString device = DeviceName(*record);
    m_waiting.push_back({std::move(record), std::move(device)});
    // A running timer is not restarted, since a steady stream of events would then put the batch
    // off for ever.
    if (!m_batchTimer.isActive())
        m_batchTimer.start();
}

void EventModel::Flush()
{
    // The timer may fire after Clear has emptied the queue, and an insertion of no rows must not
    // be announced.
    if (m_waiting.empty())
        return;
    const int added = static_cast<int>(m_waiting.size());
    // With 4990 rows and 30 waiting, the surplus is 20: rows 0 to 19 go, 4970 stay, and the new
    // ones become rows 4970 to 4999.
    if (const int surplus = rowCount() + added - static_cast<int>(MaxEvents); surplus > 0) {
        beginRemoveRows({}, 0, surplus - 1);
        m_rows.erase(m_rows.begin(), m_rows.begin() + surplus);
        endRemoveRows();
    }
    beginInsertRows({}, rowCount(), rowCount() + added - 1);
    std::ranges::move(m_waiting, std::back_inserter(m_rows));
    m_waiting.clear();
    endInsertRows();
}

void EventModel::Clear()
{
    beginResetModel();
    m_rows.clear();
    // Waiting events are dropped too, or they would appear in the cleared list with the next
    // batch.
    m_waiting.clear();
    endResetModel();
}

int EventModel::rowCount(const QModelIndex& parent) const
{
    // A table's cells have no children, so a valid parent has no rows.
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

int EventModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant EventModel::data(const QModelIndex& index, int role) const
{
    const auto& [record, device] = m_rows.at(index.row());
    if (role == Qt::DecorationRole && index.column() == TimeColumn)
        return m_icons.value(record->code);
    if (role != Qt::DisplayRole)
        return {};
    if (index.column() == TimeColumn)
        return QDateTime::fromSecsSinceEpoch(static_cast<qint64>(record->time)).toString("dd-MMM-yyyy HH:mm:ss");
    // Line breaks in the text become spaces, which keeps each event on one line in a view with
    // uniform row heights.
    return index.column() == DeviceColumn ? device : record->text->simplified();
}

QVariant EventModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    return QStringList{"Time", "Device", "Event"}.value(section);
}
