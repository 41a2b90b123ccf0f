#include <platform/widgets/ReportView.h>

#include <QItemSelectionModel>
#include <QScrollBar>

ReportView::ReportView(QWidget* parent) : QTreeView(parent), m_features(new ReportFeatures(*this)) {}

int ReportView::SelectedRow() const
{
    const QModelIndexList rows = selectionModel() ? selectionModel()->selectedRows() : QModelIndexList();
    return rows.isEmpty() ? -1 : rows.first().row();
}

void ReportView::rowsInserted(const QModelIndex& parent, int first, int last)
{
    const QScrollBar& bar = *verticalScrollBar();
    const bool showsEnd = parent == rootIndex() && bar.value() == bar.maximum();
    QTreeView::rowsInserted(parent, first, last);
    if (showsEnd)
        scrollToBottom();
}
