#include <platform/widgets/ReportFeatures.h>

#include <platform/widgets/Icons.h>

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QHeaderView>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTimer>

#include <algorithm>

namespace {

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

constexpr std::chrono::milliseconds FollowInterval(150);

} // namespace

QString CellsToText(QStringList cells)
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
    return CellsToText(cells);
}

QString ListToText(const QTreeView& list)
{
    const QAbstractItemModel& model = *list.model();
    QStringList headers;
    for (int column = 0; column < model.columnCount(); ++column)
        headers << model.headerData(column, Qt::Horizontal).toString();

    QString text = CellsToText(headers);
    for (int row = 0; row < model.rowCount(); ++row)
        text += RowToText(model, row);
    return text;
}

namespace {

QModelIndexList SelectedRows(const QTreeView& list)
{
    QModelIndexList rows = list.selectionModel()->selectedRows();
    std::sort(rows.begin(), rows.end());
    return rows;
}

} // namespace

void CopyRowsToClipboard(const QTreeView& list, const QModelIndexList& rows)
{
    QString text = rows.isEmpty() ? ListToText(list) : QString();
    for (const QModelIndex& row : rows)
        text += RowToText(*list.model(), row.row());
    QGuiApplication::clipboard()->setText(text);
}

void CopyListToClipboard(const QTreeView& list)
{
    CopyRowsToClipboard(list, SelectedRows(list));
}

ReportFeatures::ReportFeatures(QTreeView& list) : QObject(&list), m_list(list), m_followTimer(new QTimer(this))
{
    list.setRootIsDecorated(false);
    list.setUniformRowHeights(true);
    list.setAllColumnsShowFocus(true);
    list.setAlternatingRowColors(true);
    list.header()->setSectionsMovable(false);
    list.setItemDelegate(new OneLineDelegate(&list));

    list.addAction(LoadIcon("copy"), "&Copy", QKeySequence::Copy, this, [this] { Copy(SelectedRows(m_list)); });
    list.addAction("Copy &All", QKeySequence("Ctrl+Shift+C"), this, [this] { Copy({}); });
    for (QAction* action : list.actions())
        action->setShortcutContext(Qt::WidgetShortcut);

    m_followTimer->setSingleShot(true);
    m_followTimer->setInterval(FollowInterval);
    connect(m_followTimer, &QTimer::timeout, &list, &QTreeView::scrollToBottom);
    connect(list.verticalScrollBar(), &QScrollBar::actionTriggered, m_followTimer, &QTimer::stop);
}

void ReportFeatures::Copy(const QModelIndexList& rows) const
{
    if (m_copier)
        m_copier(rows);
    else
        CopyRowsToClipboard(m_list, rows);
}

void ReportFeatures::FollowEnd()
{
    const QScrollBar& bar = *m_list.verticalScrollBar();
    if (!m_followTimer->isActive() && bar.value() == bar.maximum())
        m_followTimer->start();
}
