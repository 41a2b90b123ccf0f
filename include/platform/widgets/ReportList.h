#pragma once

#include <platform/widgets/ReportFeatures.h>

#include <QTreeWidget>

/// A report list that holds its rows as items (see ReportFeatures).
class ReportList : public QTreeWidget {
public:
    struct Column {
        QString title;
        int width;
    };

    explicit ReportList(QWidget* parent = nullptr);
    ~ReportList() override;

    void SetColumns(const QList<Column>& columns);

    /// Takes the row. A list that shows its end goes on showing it, but scrolls only a few times a second.
    QTreeWidgetItem* AppendRow(QTreeWidgetItem* row);
    QTreeWidgetItem* AppendRow(const QStringList& cells) { return AppendRow(new QTreeWidgetItem(cells)); }

    /// Takes the row, and shows it with the others that come within a moment: one at a time, the rows of a long list
    /// would each lay out all before them. They come before any that AppendRow() adds.
    void AppendRowSoon(QTreeWidgetItem* row);

    /// A list that keeps its last rows only lets its first ones go as the rows that AppendRowSoon() took are shown.
    /// The rows that stay keep their selection and stay where the user scrolled them; 0 is no limit.
    void SetRowLimit(int rows) { m_rowLimit = rows; }

    /// How long AppendRowSoon() lets rows wait; 0 is until the event loop next turns.
    void SetWaitingInterval(std::chrono::milliseconds interval);

    /// Also the rows that wait to be shown.
    void ClearRows();

    /// Shows the rows that AppendRowSoon() took, before the whole list is read.
    void ShowWaitingRows();

    /// Widens the columns whose texts are cut off, within reason.
    void WidenToContents();

    /// Null when no row is selected.
    QTreeWidgetItem* SelectedRow() const;

private:
    void RemoveFirstRows(int count);

    ReportFeatures* m_features;
    QList<QTreeWidgetItem*> m_waitingRows; ///< Owned.
    QTimer* m_waitingTimer;
    int m_rowLimit = 0;
};
