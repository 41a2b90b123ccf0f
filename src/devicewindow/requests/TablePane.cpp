/*
 * Shows the rows of a table request as its poller reads them, and marks how the reading ended.
 * Each RowRead signal becomes an item that carries both the texts and the row itself; Completed
 * appends either a row of holes or the message that a bound stopped the walk. The stored row is
 * what a later SET works from, and its absence tells the pane's own status and message rows from
 * the device's.
 */
#include "devicewindow/requests/TablePane.h"

#include "core/WalkLimit.h"
#include "devicewindow/forms/EditFormView.h"
#include "devicewindow/requests/RequestContent.h"
#include "devicewindow/requests/TablePoller.h"
#include "model/requests/ReplyTexts.h"

#include <platform/mibmodel/LTreeNode.h>
#include <platform/widgets/ReportList.h>
#include <zusnmp/ListRequestView.h>
#include <zusnmp/NodeDialogs.h>
#include <zusnmp/PadDoc.h>

#include <QHeaderView>

namespace {

constexpr auto Hole = "-----------";

/// In column 0 of the rows that came from the device: the row as it was read, whose holes the texts cannot tell from
/// a value that reads the same.
constexpr int RowRole = Qt::UserRole;

// Serves only to estimate a column's width before any value has arrived; it is never shown.
QString SampleValue(MibType type)
{
    switch (type) {
    case MibType::Integer:
        return "-99999";
    case MibType::ObjectIdentifier:
        return "255.255.255.255.255.2";
    case MibType::Counter:
    case MibType::Gauge:
        return "99999";
    case MibType::TimeTicks:
    case MibType::Counter64:
        return "999999999";
    default:
        return "255.255.255.255";
    }
}

/// The row that the device gave, which the pane's own rows of texts are not.
std::optional<TableRow> RowOf(const QTreeWidgetItem& item)
{
    const QVariant row = item.data(0, RowRole);
    return row.isValid() ? std::optional(row.value<TableRow>()) : std::nullopt;
}

} // namespace

TablePane::TablePane(CListRequestView& view, const LTreeNode& request)
    : RowsPane(view, request.m_name, std::make_unique<TablePoller>(*view.GetDocument(), GetRequestObjects(request)))
{
    QList<ReportList::Column> columns;
    for (const CMibNode& object : Columns())
        columns.append({object.m_label, EstimateColumnWidth(int(columns.size()))});
    m_list.SetColumns(columns);
    // The header sends sectionClicked, which opens a column's properties, only while its sections
    // are clickable.
    m_list.header()->setSectionsClickable(true);

    connect(m_list.header(), &QHeaderView::sectionClicked, this, &TablePane::OnMyColumnClick);
    connect(static_cast<TablePoller*>(m_poller.get()), &TablePoller::RowRead, this, &TablePane::ShowTableResult);
    connect(m_poller.get(), &RequestPoller::Completed, this, &TablePane::ShowEnd);
}

const CMibNodeArray& TablePane::Columns() const
{
    // The cast holds because the constructor hands RowsPane a TablePoller, and the pointer is
    // const from then on.
    return static_cast<const TablePoller&>(*m_poller).Columns();
}

int TablePane::EstimateColumnWidth(int column) const
{
    constexpr int Padding = 16;
    const CMibNode& object = Columns()[column];
    const QFontMetrics metrics = m_list.header()->fontMetrics();
    // The widest of the label, the sample and, in column 0, the status that
    // RowsPane::ShowStartMessage() puts there, plus the padding. With 40, 70 and 110 pixels,
    // column 0 gets 126 and any other column 86.
    return Padding +
           std::max({metrics.horizontalAdvance(object.m_label), metrics.horizontalAdvance(SampleValue(object.m_type)),
                     column == 0 ? metrics.horizontalAdvance("Request submitted") : 0});
}

QString TablePane::CellText(const TableRow& row, int column) const
{
    const std::optional<AsnAny>& cell = row.cells[column];
    return cell ? FormatValue(*cell, &Columns()[column]) : Hole;
}

void TablePane::ShowTableResult(const TableRow& row)
{
    auto* item = new QTreeWidgetItem;
    for (int column = 0; column < std::ssize(row.cells); ++column)
        item->setText(column, CellText(row, column));
    // A SET needs the instance and which cells are holes, neither of which can be had from the
    // texts.
    item->setData(0, RowRole, QVariant::fromValue(row));
    m_list.AppendRowSoon(item);
}

void TablePane::ShowEnd()
{
    const auto& poller = static_cast<const TablePoller&>(*m_poller);
    // Completed also comes when a bound stopped the walk, and a row of holes would then wrongly
    // claim that the table had ended.
    if (const std::optional<WalkBound> bound = poller.CutShort())
        return ShowCutShort(DescribeWalkBound(*bound, poller.RowCount()));
    // This row gets no RowRole data, so AllowSnmpSet() turns it down.
    m_list.AppendRow(QStringList(std::ssize(Columns()), Hole));
    // Until now the columns had their estimated widths; with all rows read, they can be fitted to
    // the real texts.
    m_list.WidenToContents();
}

/// The rows stay, and the message takes the place of the row that marks the end.
void TablePane::ShowCutShort(const QString& bound)
{
    const QString text =
        QString("Table request \"%1\" %2: the device's replies did not come to an end.").arg(Title(), bound);
    ShowError(text);
    m_view.GetDocument()->PostEvent(EventCode::Error, text);
    m_view.GetDocument()->AddLogLine(LogImage::Warning, text);
    m_list.WidenToContents();
}

void TablePane::OnMyColumnClick(int column)
{
    // A copy, so that the poller's own columns stay as they are whatever the dialog does with the
    // object.
    CMibNode object = Columns()[column];
    DoPropertiesDialog_MibNode(&m_view, object, {.oid = object.m_oid, .readOnly = true, .rowIdShown = false});
}

bool TablePane::AllowSnmpSet(const QTreeWidgetItem& item) const
{
    const std::optional<TableRow> row = RowOf(item);
    if (!row)
        return false;
    for (int column = 0; column < std::ssize(row->cells); ++column) {
        // One writable column in which the row has a value is enough. A writable column with a
        // hole does not count, since CreateSETControls() leaves it out.
        if (IsWritable(Columns()[column].m_access) && row->cells[column])
            return true;
    }
    return false;
}

// The item must be a row from the device, one that AllowSnmpSet() accepts, as the row is
// dereferenced without a test.
void TablePane::CreateSETControls(CEditFormView& form, const QTreeWidgetItem& item) const
{
    // A hole has no value to be offered, and sent.
    const TableRow row = *RowOf(item);
    CMibNodeArray columns;
    QStringList values;
    // Columns and values are appended in pairs, so equal positions belong together: a row with a
    // hole in the second of three columns hands over the first and third, with two values.
    // Read-only columns go along too.
    for (int column = 0; column < std::ssize(row.cells); ++column) {
        if (row.cells[column]) {
            columns.push_back(Columns()[column]);
            values << CellText(row, column);
        }
    }
    form.CreateSETControls(CSnmp::OidToString(row.instance), columns, values);
}
