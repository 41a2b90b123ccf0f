#pragma once

#include <QTreeView>

#include <functional>

class QTimer;

/// The cells of a flat list, separated by tabs, each line ended by '\n'. The headers come first.
QString ListToText(const QTreeView& list);

/// One row of a flat model in that form.
QString RowToText(const QAbstractItemModel& model, int row);

/// The texts of one row's cells in that form.
QString CellsToText(QStringList cells);

/// Puts the selected rows on the clipboard in that form, without the headers; the whole list when none is selected.
void CopyListToClipboard(const QTreeView& list);

/// Puts those rows on the clipboard in that form; none puts the whole list, with the headers.
void CopyRowsToClipboard(const QTreeView& list, const QModelIndexList& rows);

/// What every flat list with columns whose rows may arrive fast has: each cell shows one line; the actions "Copy"
/// (Ctrl+C) and "Copy All" (Ctrl+Shift+C); and a list that shows its end goes on showing it as rows arrive, but
/// scrolls only a few times a second. A child of the list.
class ReportFeatures : public QObject {
public:
    /// Gets the selected rows in their order, or none for the whole list with its headers.
    using Copier = std::function<void(const QModelIndexList& rows)>;

    explicit ReportFeatures(QTreeView& list);

    /// Before rows are added at the end.
    void FollowEnd();

    /// Copy and Copy All call `copier` instead of putting the text on the clipboard themselves; for a list that may
    /// be too long to copy on the interface thread.
    void SetCopier(Copier copier) { m_copier = std::move(copier); }

private:
    void Copy(const QModelIndexList& rows) const;

    QTreeView& m_list;
    Copier m_copier;
    QTimer* m_followTimer;
};
