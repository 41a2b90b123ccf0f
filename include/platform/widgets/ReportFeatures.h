#pragma once

#include <QTreeView>

class QTimer;

/// The cells of a flat list, separated by tabs, each line ended by '\n'. The headers come first.
QString ListToText(const QTreeView& list);

/// One row of a flat model in that form.
QString RowToText(const QAbstractItemModel& model, int row);

/// Puts the selected rows on the clipboard in that form, without the headers; the whole list when none is selected.
void CopyListToClipboard(const QTreeView& list);

/// What every flat list with columns whose rows may arrive fast has: each cell shows one line; the actions "Copy"
/// (Ctrl+C) and "Copy All" (Ctrl+Shift+C); and a list that shows its end goes on showing it as rows arrive, but
/// scrolls only a few times a second. A child of the list.
class ReportFeatures : public QObject {
public:
    explicit ReportFeatures(QTreeView& list);

    /// Before rows are added at the end.
    void FollowEnd();

private:
    QTreeView& m_list;
    QTimer* m_followTimer;
};
