/*
 * Prints a picture of a window or the rows of a list, and copies a window's picture to the
 * clipboard. Both ways of printing start with PrintJob, which asks for the printer, opens the
 * painter and draws the title line of a page. For a list, ListPages then settles column widths and
 * type size once from the list on the screen and draws page after page, each call returning the
 * row at which the next has to start.
 */
#include <platform/widgets/Printing.h>

#include <platform/system/Prompts.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QPainter>
#include <QPrinter>
#include <QTreeView>

#include <algorithm>
#include <numeric>

namespace {

constexpr double TitlePoints = 12;
constexpr double RowPoints = 9;
constexpr double SmallestRowPoints = 4;
constexpr int CellAlignment = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine;

/// A printer that the user has set up, with a painter on its first page.
class PrintJob {
public:
    // Name and orientation are set before the user is asked, so the set-up starts from them.
    // Returns false both when the user declines and when the painter cannot start; only the second
    // shows an error.
    bool Begin(QWidget* parent, const QString& title, QPageLayout::Orientation orientation)
    {
        printer.setDocName(title);
        printer.setPageOrientation(orientation);
        if (!Prompts::SetUpPrinter(parent, printer))
            return false;
        if (!painter.begin(&printer))
            Prompts::Error(parent, "Printing could not be started.");
        return painter.isActive();
    }

    void UseFont(double points, bool bold)
    {
        QFont font = painter.font();
        font.setPointSizeF(points);
        font.setBold(bold);
        painter.setFont(font);
    }

    /// Returns the part of the page that is left below the title.
    QRect DrawTitle(const QString& title, const QString& pageText = {})
    {
        const QRect page = painter.viewport();
        UseFont(TitlePoints, true);
        const QFontMetrics metrics = painter.fontMetrics();
        const QRect line(0, 0, page.width(), metrics.height());
        // The title gets the width that the page text and two spaces leave, and is shortened in
        // the middle if it needs more.
        const int titleWidth = line.width() - metrics.horizontalAdvance(pageText + "  ");
        painter.drawText(line, CellAlignment, metrics.elidedText(title, Qt::ElideMiddle, titleWidth));
        UseFont(RowPoints, false);
        painter.drawText(line, Qt::AlignRight | Qt::AlignVCenter, pageText);
        // Two line heights are taken off: the title's own and an empty one below it.
        return page.adjusted(0, 2 * line.height(), 0, 0);
    }

    // Declared before the painter, so that the painter is destroyed first, while its device still
    // exists.
    QPrinter printer{QPrinter::HighResolution};
    QPainter painter;
};

/// Lays a list's columns out across the page, in smaller type when they would not fit.
class ListPages {
public:
    // The job must have begun, since its painter is measured here. Job and model are kept by
    // reference and must outlive this object.
    ListPages(PrintJob& job, const QTreeView& list) : m_job(job), m_model(*list.model())
    {
        for (int column = 0; column < m_model.columnCount(); ++column)
            m_widths << list.columnWidth(column);
        // At least 1, so that a list without any width does not cause a division by zero.
        const double listWidth = std::max(1, std::accumulate(m_widths.begin(), m_widths.end(), 0));
        // Paper pixels per screen pixel: a list 500 wide on a page of 4000 gives 8, and its column
        // of 100 becomes 800.
        const double scale = job.painter.viewport().width() / listWidth;
        for (int& width : m_widths)
            width = int(width * scale);

        const double screenToPaper = double(job.printer.resolution()) / list.logicalDpiX();
        // Shrinks the type along with the columns. At 600 dpi on paper and 96 on the screen the
        // ratio is 6.25, so 10 points at a scale of 5 become 8; a scale of 8 would give 12.8 and
        // is held at 9.
        m_points = std::clamp(list.fontInfo().pointSizeF() * scale / screenToPaper, SmallestRowPoints, RowPoints);
    }

    /// Returns the first row that did not fit.
    int DrawPage(const QRect& area, int row) const
    {
        m_job.UseFont(m_points, true);
        // Measured in the bold type of the headings and used for the rows too, with a quarter
        // added as spacing.
        const int height = m_job.painter.fontMetrics().height() * 5 / 4;
        int top = area.top();
        DrawCells(top, height, [&](int column) { return m_model.headerData(column, Qt::Horizontal); });
        top += height;
        m_job.painter.drawLine(area.left(), top, area.right(), top);

        m_job.UseFont(m_points, false);
        // At least one row per page, or the loop in DoPrint would never get to the end.
        const int rowsPerPage = std::max(1, (area.bottom() - top) / height);
        for (const int end = std::min(row + rowsPerPage, m_model.rowCount()); row < end; ++row, top += height)
            DrawCells(top, height, [&](int column) { return m_model.index(row, column).data(); });
        return row;
    }

private:
    void DrawCells(int top, int height, const auto& cellAt) const
    {
        const QFontMetrics metrics = m_job.painter.fontMetrics();
        int left = 0;
        for (int column = 0; column < m_widths.size(); left += m_widths[column++]) {
            // Stops one average character short of the column, so that neighbouring texts do not
            // touch.
            const QRect cell(left, top, m_widths[column] - metrics.averageCharWidth(), height);
            m_job.painter.drawText(cell, CellAlignment,
                                   metrics.elidedText(cellAt(column).toString(), Qt::ElideRight, cell.width()));
        }
    }

    PrintJob& m_job;
    const QAbstractItemModel& m_model;
    QList<int> m_widths;
    double m_points;
};

} // namespace

bool PrintWindow(QWidget* window, const QString& title)
{
    // Taken before the printer dialog opens; its shape also decides the orientation.
    const QPixmap picture = window->grab();
    PrintJob job;
    if (!job.Begin(window, title, picture.width() > picture.height() ? QPageLayout::Landscape : QPageLayout::Portrait))
        return false;

    const QRect area = job.DrawTitle(title);
    job.painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // Enlarged or reduced to fit below the title without distortion.
    job.painter.drawPixmap(QRect(area.topLeft(), picture.size().scaled(area.size(), Qt::KeepAspectRatio)), picture);
    return job.painter.end();
}

void CopyToClipboard(QWidget* window)
{
    QGuiApplication::clipboard()->setPixmap(window->grab());
}

bool CListCtrlPrint::DoPrint(const QString& title) const
{
    constexpr int MostColumnsUpright = 5;
    const QAbstractItemModel& model = *m_list.model();
    PrintJob job;
    if (!job.Begin(m_parent, title,
                   model.columnCount() > MostColumnsUpright ? QPageLayout::Landscape : QPageLayout::Portrait))
        return false;

    const ListPages pages(job, m_list);
    int row = 0;
    int page = 1;
    // The first page is drawn even for an empty list, with title and headings. A new page is begun
    // only while rows remain, so no blank one follows.
    do {
        row = pages.DrawPage(job.DrawTitle(title, QString("Page %1").arg(page++)), row);
    } while (row < model.rowCount() && job.printer.newPage());
    // The painter is ended in either case; rows left over mean that a new page could not be
    // started.
    return job.painter.end() && row >= model.rowCount();
}
