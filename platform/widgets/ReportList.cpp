#include <platform/widgets/ReportList.h>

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
    if (m_waitingRows.isEmpty())
        return;
    m_features->FollowEnd();
    addTopLevelItems(std::exchange(m_waitingRows, {}));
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
