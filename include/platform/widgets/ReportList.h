#pragma once

#include <QTimer>
#include <QTreeWidget>

/// The cells of a flat list, separated by tabs, each line ended by '\n'. The headers come first.
QString ListToText(const QTreeView& list);

/// Puts the selected rows on the clipboard in that form, without the headers; the whole list when none is selected.
void CopyListToClipboard(const QTreeView& list);

/// A flat list with columns whose rows may arrive fast. Each cell shows one line. It has the actions "Copy"
/// (Ctrl+C) and "Copy All" (Ctrl+Shift+C).
class ReportList : public QTreeWidget {
public:
    struct Column {
        QString title;
        int width;
    };

    explicit ReportList(QWidget* parent = nullptr);

    void SetColumns(const QList<Column>& columns);

    /// Takes the row. A list that shows its end goes on showing it, but scrolls only a few times a second.
    QTreeWidgetItem* AppendRow(QTreeWidgetItem* row);
    QTreeWidgetItem* AppendRow(const QStringList& cells) { return AppendRow(new QTreeWidgetItem(cells)); }

    /// Widens the columns whose texts are cut off, within reason.
    void WidenToContents();

    /// Null when no row is selected.
    QTreeWidgetItem* SelectedRow() const;

private:
    QTimer m_followTimer;
};
