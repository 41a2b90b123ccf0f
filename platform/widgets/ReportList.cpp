#include <platform/widgets/ReportList.h>

#include <QScrollBar>
#include <QTimer>

#include <algorithm>

namespace {

constexpr int WidestAutomaticColumn = 320;
constexpr std::chrono::milliseconds WaitingRowsInterval(150);

} // namespace

ReportList::ReportList(QWidget* parent)
    : QTreeWidget(parent), m_features(new ReportFeatures(*this)), m_waitingTimer(new QTimer(this))
{
    m_waitingTimer->setSingleShot(true);
    m_waitingTimer->setInterval(WaitingRowsInterval);
    connect(m_waitingTimer, &QTimer::timeout, this, &ReportList::ShowWaitingRows);
}

ReportList::~ReportList()
{
    qDeleteAll(m_waitingRows);
}

void ReportList::SetColumns(const QList<Column>& columns)
{
    setColumnCount(int(columns.size()));
    for (int index = 0; index < columns.size(); ++index) {
        headerItem()->setText(index, columns[index].title);
        setColumnWidth(index, columns[index].width);
    }
}

QTreeWidgetItem* ReportList::AppendRow(QTreeWidgetItem* row)
{
    ShowWaitingRows();
    m_features->FollowEnd();
    addTopLevelItem(row);
    return row;
}

void ReportList::SetWaitingInterval(std::chrono::milliseconds interval)
{
    m_waitingTimer->setInterval(interval);
}

void ReportList::AppendRowSoon(QTreeWidgetItem* row)
{
    m_waitingRows << row;
    if (!m_waitingTimer->isActive())
        m_waitingTimer->start();
}

void ReportList::ClearRows()
{
    m_waitingTimer->stop();
    qDeleteAll(std::exchange(m_waitingRows, {}));
    clear();
}

void ReportList::ShowWaitingRows()
{
    m_waitingTimer->stop();
    QList<QTreeWidgetItem*> rows = std::exchange(m_waitingRows, {});
    if (m_rowLimit > 0 && rows.size() > m_rowLimit) {
        // Those would go again at once.
        const qsizetype gone = rows.size() - m_rowLimit;
        qDeleteAll(rows.cbegin(), rows.cbegin() + gone);
        rows.remove(0, gone);
    }
    if (rows.isEmpty())
        return;
    m_features->FollowEnd();
    if (m_rowLimit > 0)
        RemoveFirstRows(topLevelItemCount() + int(rows.size()) - m_rowLimit);
    addTopLevelItems(rows);
}

void ReportList::RemoveFirstRows(int count)
{
    if (count <= 0)
        return;
    // The view would make the next row current in place of a removed one and scroll to it.
    if (currentIndex().isValid() && currentIndex().row() < count)
        selectionModel()->clearCurrentIndex();
    QScrollBar& bar = *verticalScrollBar();
    const bool atEnd = bar.value() == bar.maximum();
    const int rowStep = verticalScrollMode() == ScrollPerItem ? 1 : std::max(1, sizeHintForRow(0));
    const int shown = bar.value() - count * rowStep; // Where the rows that were in view now are.
    model()->removeRows(0, count);
    if (!atEnd)
        bar.setValue(std::max(shown, 0));
}

void ReportList::WidenToContents()
{
    for (int column = 0; column < columnCount(); ++column) {
        const int needed =
            std::min(sizeHintForColumn(column) + fontMetrics().averageCharWidth(), WidestAutomaticColumn);
        if (needed > columnWidth(column))
            setColumnWidth(column, needed);
    }
}

QTreeWidgetItem* ReportList::SelectedRow() const
{
    return selectedItems().value(0);
}
