#pragma once

#include <platform/widgets/ReportFeatures.h>

/// A report list over a flat model, for lists too long to hold an item for each row. Its rows come in batches a few
/// times a second, so a list that shows its end scrolls to the new end at once, and is painted once for each batch.
class ReportView : public QTreeView {
public:
    explicit ReportView(QWidget* parent = nullptr);

    /// -1 when no row is selected.
    int SelectedRow() const;

    ReportFeatures& Features() const { return *m_features; }

protected:
    void rowsInserted(const QModelIndex& parent, int first, int last) override;

private:
    ReportFeatures* m_features; ///< A child of the list.
};
