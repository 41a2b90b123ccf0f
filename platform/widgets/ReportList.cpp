#include <platform/widgets/ReportList.h>

#include <platform/widgets/Icons.h>

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QHeaderView>
#include <QScrollBar>

#include <algorithm>

namespace {

constexpr std::chrono::milliseconds FollowInterval(150);

/// A cell's own tabs and line breaks would read as further cells and rows.
QString JoinCells(QStringList cells)
{
    for (QString& cell : cells)
        cell.replace("\r\n", " ").replace('\t', ' ').replace('\n', ' ').replace('\r', ' ');
    return cells.join('\t') + '\n';
}

QString RowToText(const QAbstractItemModel& model, int row)
{
    QStringList cells;
    for (int column = 0; column < model.columnCount(); ++column)
        cells << model.index(row, column).data().toString();
    return JoinCells(cells);
}

} // namespace

QString ListToText(const QTreeView& list)
{
    const QAbstractItemModel& model = *list.model();
    QStringList headers;
    for (int column = 0; column < model.columnCount(); ++column)
        headers << model.headerData(column, Qt::Horizontal).toString();

    QString text = JoinCells(headers);
    for (int row = 0; row < model.rowCount(); ++row)
        text += RowToText(model, row);
    return text;
}

void CopyListToClipboard(const QTreeView& list)
{
    QModelIndexList rows = list.selectionModel()->selectedRows();
    std::sort(rows.begin(), rows.end());

    QString text = rows.isEmpty() ? ListToText(list) : QString();
    for (const QModelIndex& row : rows)
        text += RowToText(*list.model(), row.row());
    QGuiApplication::clipboard()->setText(text);
}

ReportList::ReportList(QWidget* parent) : QTreeWidget(parent)
{
    setRootIsDecorated(false);
    setUniformRowHeights(true);
    setAllColumnsShowFocus(true);
    setAlternatingRowColors(true);
    header()->setSectionsMovable(false);

    QAction* copy = addAction(LoadIcon("copy"), "&Copy", QKeySequence::Copy);
    copy->setShortcutContext(Qt::WidgetShortcut);
    connect(copy, &QAction::triggered, this, [this] { CopyListToClipboard(*this); });
    connect(addAction("Copy &All"), &QAction::triggered, this,
            [this] { QGuiApplication::clipboard()->setText(ListToText(*this)); });

    m_followTimer.setSingleShot(true);
    m_followTimer.setInterval(FollowInterval);
    connect(&m_followTimer, &QTimer::timeout, this, &QTreeWidget::scrollToBottom);
    connect(verticalScrollBar(), &QScrollBar::actionTriggered, &m_followTimer, &QTimer::stop);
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
    if (!m_followTimer.isActive() && verticalScrollBar()->value() == verticalScrollBar()->maximum())
        m_followTimer.start();
    addTopLevelItem(row);
    return row;
}

QTreeWidgetItem* ReportList::SelectedRow() const
{
    return selectedItems().value(0);
}
