/*
 * Checks a report list's clipboard text, its scrolling to new rows and its printing. Prints go to
 * the PDF that Prompted().printToFile names, and pages are counted in that file.
 */
#include "support/TestEnvironment.h"
#include "support/Waiting.h"
#include "support/Widgets.h"

#include <platform/widgets/Printing.h>
#include <platform/widgets/ReportList.h>

#include <QApplication>
#include <QClipboard>
#include <QScrollBar>

#include <gtest/gtest.h>

namespace {

struct ReportListTest : testing::Test {
    ReportListTest() { list.SetColumns({{"Name", 100}, {"Value", 200}}); }

    void AppendRows(int count)
    {
        for (int row = 0; row < count; ++row)
            list.AppendRow({QString::number(row), "value"});
    }

    // The line break in the pattern keeps the "/Type /Pages" entry, the root of the page tree, out
    // of the count.
    static qsizetype PrintedPages() { return ReadFile(Prompted().printToFile).count("/Type /Page\n"); }

    ReportList list;
};

TEST_F(ReportListTest, CopiesTheSelectionOrAllWithOneLineForEachRow)
{
    list.AppendRow({"a", "two\r\nlines\tand a tab"});
    QTreeWidgetItem* second = list.AppendRow(QStringList{"b"});
    Trigger(list, "Copy");
    // With nothing selected, the column titles and all rows are copied. Breaks and tabs within a
    // cell become blanks, and the absent second cell of "b" stays an empty field.
    EXPECT_EQ(QApplication::clipboard()->text(), "Name\tValue\na\ttwo lines and a tab\nb\t\n");

    list.setCurrentItem(second);
    Trigger(list, "Copy");
    EXPECT_EQ(QApplication::clipboard()->text(), "b\t\n");
}

TEST_F(ReportListTest, FollowsItsEnd)
{
    list.show();
    AppendRows(500);
    const QScrollBar& bar = *list.verticalScrollBar();
    EXPECT_TRUE(WaitUntil([&] { return bar.value() > 0 && bar.value() == bar.maximum(); }));
}

TEST_F(ReportListTest, PrintsAsManyPagesAsItNeeds)
{
    // No print file is set yet, which counts as a cancelled print dialog.
    EXPECT_FALSE(CListCtrlPrint(nullptr, list).DoPrint("cancelled"));

    Prompted().printToFile = ScratchPath("list.pdf");
    ASSERT_TRUE(CListCtrlPrint(nullptr, list).DoPrint("empty"));
    EXPECT_EQ(PrintedPages(), 1);

    AppendRows(200);
    ASSERT_TRUE(CListCtrlPrint(nullptr, list).DoPrint("long"));
    EXPECT_GE(PrintedPages(), 3);

    ASSERT_TRUE(PrintWindow(&list, "picture"));
    EXPECT_EQ(PrintedPages(), 1);
}

TEST_F(ReportListTest, APrinterThatDoesNotStartIsReported)
{
    // The folder "missing" does not exist, so the output cannot be opened.
    Prompted().printToFile = ScratchPath("missing/list.pdf");
    EXPECT_FALSE(CListCtrlPrint(nullptr, list).DoPrint("title"));
    EXPECT_EQ(Prompted().TakeMessages(), QStringList{"Printing could not be started."});
}

} // namespace
