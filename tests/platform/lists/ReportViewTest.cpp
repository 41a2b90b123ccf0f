/*
 * Checks that a view standing at its end moves along with added rows, and that one scrolled
 * elsewhere stays put.
 */
#include "support/Waiting.h"

#include <platform/widgets/ReportView.h>

#include <QScrollBar>
#include <QStringListModel>

#include <gtest/gtest.h>

namespace {

TEST(ReportViewTest, FollowsItsEndWithEachBatchUnlessScrolledAway)
{
    QStringListModel rows;
    ReportView list;
    list.setModel(&rows);
    list.resize(300, 200);
    list.show();
    const QScrollBar& bar = *list.verticalScrollBar();
    const auto append = [&rows](int count) {
        const int first = rows.rowCount();
        rows.insertRows(first, count);
        for (int row = first; row < first + count; ++row)
            rows.setData(rows.index(row), QString::number(row));
    };

    append(500);
    // No events are delivered before this, so the view must scroll within the insertion itself.
    EXPECT_GT(bar.value(), 0);
    EXPECT_EQ(bar.value(), bar.maximum()) << "at once, in the same paint as the rows";

    list.verticalScrollBar()->setValue(10);
    append(500);
    // Gives any delayed scrolling the chance to happen before the position is checked.
    DeliverEvents();
    EXPECT_EQ(bar.value(), 10);
    EXPECT_GT(bar.maximum(), 500);
}

} // namespace
