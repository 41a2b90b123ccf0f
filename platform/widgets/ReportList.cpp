#include <platform/widgets/ReportList.h>

#include <platform/widgets/Icons.h>

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QHeaderView>
#include <QScrollBar>
#include <QStyledItemDelegate>

#include <algorithm>

namespace {

constexpr std::chrono::milliseconds FollowInterval(150);
constexpr int WidestAutomaticColumn = 320;

/// A cell's own tabs and line breaks would read as further cells and rows.
QString ToOneLine(QString cell)
{
    return cell.replace("\r\n", " ").replace('\t', ' ').replace('\n', ' ').replace('\r', ' ');
}

class OneLineDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QString displayText(const QVariant& value, const QLocale&) const override { return ToOneLine(value.toString()); }
};

QString JoinCells(QStringList cells)
{
    for (QString& cell : cells)
        cell = ToOneLine(cell);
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
    setItemDelegate(new OneLineDelegate(this));

    addAction(LoadIcon("copy"), "&Copy", QKeySequence::Copy, this, [this] { CopyListToClipboard(*this); });
    addAction("Copy &All", QKeySequence("Ctrl+Shift+C"), this,
              [this] { QGuiApplication::clipboard()->setText(ListToText(*this)); });
    for (QAction* action : actions())
        action->setShortcutContext(Qt::WidgetShortcut);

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
