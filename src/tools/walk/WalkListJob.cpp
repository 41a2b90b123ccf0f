/*
 * Writes walked rows as lines of text, to a file or into a string for the clipboard, without
 * holding up the window. StartSaving and StartCopying pair a work function with a finishing one
 * and hand both to Start, which runs the first through m_job and the second once it has ended.
 * WriteList and CopyRows take their text from Line, look at the stop token between pieces and
 * report how many rows are done. Those reports go through m_progress to ShowProgress, which puts a
 * percentage into the window's status. The status from before the job is kept at the start and put
 * back at the end.
 */
#include "tools/walk/WalkListJob.h"

#include "tools/walk/WalkStatusDlg.h"

#include <platform/system/Files.h>
#include <platform/system/Prompts.h>
#include <platform/widgets/ReportFeatures.h>

#include <QClipboard>
#include <QFile>
#include <QGuiApplication>

namespace {

/// Rows between two looks at the stop token and two reports of progress: a few milliseconds of work.
constexpr size_t RowsPerPiece = 4096;
constexpr std::chrono::milliseconds ProgressPace(250);

} // namespace

// The progress callback holds the address of this object, as do the functions given to m_job
// later, so the object must not move while a job runs.
WalkListJob::WalkListJob(CWalkStatusDlg& window, const WalkRowsModel& rows, ShowWalkStatus showStatus)
    : m_window(window), m_rows(rows), m_showStatus(std::move(showStatus)),
      m_progress(window, std::bind_front(&WalkListJob::ShowProgress, this), ProgressPace), m_job(window)
{}

void WalkListJob::StartSaving(const QString& path, const QString& header)
{
    // Path and header are captured by value, because the work goes on after this method has
    // returned.
    const auto work = [this, path, header](const std::stop_token& stop, const ReportProgress& progress) {
        return WriteList(path, header, stop, progress);
    };
    // Just a failure is reported; a cancelled save ends with no message.
    Start("Saving the list", m_rows.Rows().Size(), work, [this, path](const Outcome& outcome) {
        if (outcome.kind == Outcome::Kind::Failed)
            Prompts::Error(&m_window, Files::WithWriteError("Failed to open the file for writing:\n" + path, path));
    });
}

void WalkListJob::StartCopying(std::vector<size_t> rows)
{
    // Chosen rows are copied without titles, so the titles are gathered for the whole list alone,
    // and before the job starts.
    QStringList titles;
    if (rows.empty()) {
        for (int column = 0; column < WalkRowsModel::ColumnCount; ++column)
            titles << m_rows.headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
    }
    // Counted before the vector is moved into the work below. It must agree with the count in
    // CopyRows, or the percentage would be wrong.
    const size_t count = rows.empty() ? m_rows.Rows().Size() : rows.size();
    const auto work = [this, titles = CellsToText(titles), rows = std::move(rows)](const std::stop_token& stop,
                                                                                   const ReportProgress& progress) {
        return CopyRows(rows.empty() ? titles : QString(), rows, stop, progress);
    };
    // The text travels in the outcome and is put on the clipboard in the finishing step, since
    // QClipboard belongs to the GUI thread. After a cancelled copy the clipboard keeps what it
    // had.
    Start("Copying the list", count, work, [](Outcome outcome) {
        if (outcome.kind == Outcome::Kind::Done)
            QGuiApplication::clipboard()->setText(std::move(outcome.copied));
    });
}

template <typename Work>
void WalkListJob::Start(const QString& doing, size_t rowCount, Work work, Finish finish)
{
    // Read before the first ShowProgress writes over it.
    m_statusBefore = {m_window.StatusText(), m_window.Image()};
    m_doing = doing;
    m_rowCount = rowCount;
    m_job.Start([this, work = std::move(work)](
                    const std::stop_token& stop) { return work(stop, [this](size_t done) { m_progress.Set(done); }); },
                [this, finish = std::move(finish)](Outcome outcome) {
                    m_progress.Take();
                    const auto& [text, image] = m_statusBefore;
                    // The old status returns before the finishing step, so an error prompt opens
                    // over a window that no longer says it is working.
                    m_showStatus(text, image);
                    finish(std::move(outcome));
                });
    // Comes after m_job.Start, because ShowProgress does nothing unless the job is running.
    ShowProgress(0);
}

void WalkListJob::ShowProgress(size_t rowsDone)
{
    if (!IsRunning())
        return; // A report that came after the end.
    // Whole percents, rounded down: 4096 of 10000 rows give 409600 / 10000 = 40. An empty list
    // counts as complete, which avoids a division by zero.
    const size_t percent = m_rowCount == 0 ? 100 : rowsDone * 100 / m_rowCount;
    m_showStatus(QString("%1: %2%").arg(m_doing).arg(percent), WalkStatusImage::Working);
}

WalkListJob::Outcome WalkListJob::WriteList(const QString& path, const QString& header, const std::stop_token& stop,
                                            const ReportProgress& progress) const
{
    // As a text file is written on the system whose format this is: each line ends in a carriage return.
    const auto write = [](QFile& file, QString text) {
        // The length is compared in bytes after the encoding, not in characters, so a short write
        // and the -1 of an error both count as failure.
        const QByteArray bytes = text.replace("\n", "\r\n").toUtf8();
        return file.write(bytes) == bytes.size();
    };
    const size_t count = m_rows.Rows().Size();
    bool cancelled = false;
    const bool written = Files::WriteWholeInPieces(path, [&](QFile& file) {
        if (!write(file, header))
            return false;
        // With 10000 rows the pieces start at 0, 4096 and 8192. The last holds 1808 rows, and the
        // progress reported is 4096, 8192 and 10000.
        for (size_t first = 0; first < count; first += RowsPerPiece) {
            // The flag is set along with the test, since a false return alone could not be told
            // from a failed write.
            if ((cancelled = stop.stop_requested()))
                return false;
            QString piece;
            for (size_t row = first; row < std::min(count, first + RowsPerPiece); ++row)
                piece += Line(row);
            if (!write(file, std::move(piece)))
                return false;
            progress(std::min(count, first + RowsPerPiece));
        }
        return true;
    });
    using enum Outcome::Kind;
    // Success is tested first: a stop requested after the last piece was begun comes too late, and
    // the save counts as done.
    return {written ? Done : cancelled ? Cancelled : Failed};
}

WalkListJob::Outcome WalkListJob::CopyRows(const QString& titles, const std::vector<size_t>& rows,
                                           const std::stop_token& stop, const ReportProgress& progress) const
{
    const size_t count = rows.empty() ? m_rows.Rows().Size() : rows.size();
    Outcome outcome{.copied = titles};
    for (size_t done = 0; done < count; ++done) {
        // True for the first row too, so a stop requested early is seen before a line is made.
        if (done % RowsPerPiece == 0) {
            if (stop.stop_requested())
                return {Outcome::Kind::Cancelled};
            progress(done);
        }
        outcome.copied += Line(rows.empty() ? done : rows[done]);
    }
    return outcome;
}

// The callers join these lines with nothing between them, so each has to bring its own line end.
QString WalkListJob::Line(size_t row) const
{
    const WalkRows& rows = m_rows.Rows();
    return CellsToText({WalkRowsModel::CellText(rows, row, WalkRowsModel::OidColumn),
                        WalkRowsModel::CellText(rows, row, WalkRowsModel::TypeColumn),
                        WalkRowsModel::CellText(rows, row, WalkRowsModel::ValueColumn)});
}
