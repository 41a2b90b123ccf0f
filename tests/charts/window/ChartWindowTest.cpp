/*
 * Drives the chart window as a user would, with keys, mouse, legend clicks, export and print, and
 * compares what it then shows. Most tests set the model, call SetItems, poll a few rows and read
 * the result from the chart's data, the legend or a file. A change made to the model afterwards
 * counts only once InitChart has been called again, which keeps the rows as long as the items stay
 * the same. Dialogs and messages are answered and collected by Prompted.
 */
#include "ChartFixture.h"

#include "charts/window/AboutChartItemDlg.h"
#include "charts/window/ChartTipDlg.h"
#include "charts/window/SnmpChartData.h"
#include "support/Waiting.h"
#include "support/Widgets.h"

#include <platform/registry/RegistryKey.h>

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QTest>

namespace {

class ChartWindow : public ChartFixture {
protected:
    int ScrollPos() const { return chart.Data().ScrollPos(); }

    QStringList Legend() const
    {
        QStringList labels;
        for (const QAbstractButton* button : legend.Buttons())
            labels << button->accessibleName();
        return labels;
    }

    QPoint Column(int column)
    {
        // Painted for its effect alone: the picture is dropped, and the plot's place is read after
        // it.
        chart.grab();
        const QRect plot = chart.PlotRect();
        // The middle of the column, multiplied out before the division so that little is lost to
        // rounding. With 10 columns on 600 pixels, column 1 lies at 3 * 600 / 20 = 90, halfway
        // between 60 and 120.
        return {plot.left() + (2 * column + 1) * plot.width() / (2 * model.m_nSamplesPerPage), plot.center().y()};
    }
};

} // namespace

TEST_F(ChartWindow, DropsAPollWhoseUptimeRanAhead)
{
    SetItems({"In"});
    Poll({1});
    Poll({2}, 7);
    // Ten seconds of uptime within five of the clock are too many and the row is dropped, while
    // the seven before were still accepted.
    Poll({3}, 10);
    Poll({4});
    uptime = 0; // The device restarts.
    // The uptime falls back to 500, so this poll is dropped too. The next one is 500 further on
    // and counts again, which leaves the values 1, 2, 4 and 6.
    Poll({5});
    Poll({6});
    ASSERT_EQ(chart.RowCount(), 4);
    EXPECT_EQ(std::tuple(chart.Value(1, 0), chart.Value(2, 0), chart.Value(3, 0)), std::tuple(2, 4, 6));
}

TEST_F(ChartWindow, FollowsNewRowsUnlessTheUserHasScrolledBack)
{
    SetItems({"In"});
    PollRows(30);
    // 30 rows less the 10 that fit on a page.
    EXPECT_EQ(ScrollPos(), 20);

    QTest::keyClick(&chart, Qt::Key_Home);
    PollRows(1);
    EXPECT_EQ(ScrollPos(), 0);

    auto& bar = Find<QScrollBar>(chart);
    bar.triggerAction(QScrollBar::SliderPageStepAdd);
    // A page step moves nine columns, so one column of the old page stays in view.
    EXPECT_EQ(ScrollPos(), 9);
    QTest::keyClick(&chart, Qt::Key_Left);
    EXPECT_EQ(bar.value(), 8);

    QTest::keyClick(&chart, Qt::Key_End);
    QTest::keyClick(&chart, Qt::Key_Right);
    EXPECT_EQ(ScrollPos(), 21);
    chart.SetChartType(ChartType::Pie3D);
    // A pie shows one row at a time. With 32 rows the last position is therefore 31, and the chart
    // follows again because it stood at the end.
    PollRows(1);
    EXPECT_EQ(ScrollPos(), 31);
}

TEST_F(ChartWindow, KeepsItsRowsForNewLooksButNotForOtherItems)
{
    SetItems({"In", "Out"});
    Poll({1, 2});
    model.m_Items[0]->m_nColor = 3;
    chart.InitChart(model);
    EXPECT_EQ(chart.RowCount(), 1);
    // The same two items in another order are other items, since a row holds its values by
    // position.
    SetItems({"Out", "In"});
    EXPECT_EQ(chart.RowCount(), 0);
}

TEST_F(ChartWindow, ScalesAsTheModelSays)
{
    // With one row to a page, AutoVisible looks at a single row, at first the last one.
    model.m_nSamplesPerPage = 1;
    SetItems({"In", "Out"});
    Poll({300, 45});
    Poll({0.25, 0.5});
    Poll({20, 30});

    const auto maximum = [this](ChartType type, YScaling scaling) {
        model.m_nChartType = type;
        model.m_nYScaling = scaling;
        chart.InitChart(model);
        return chart.Data().Maximum();
    };
    EXPECT_EQ(maximum(ChartType::Lines2D, YScaling::AutoAll), 300);
    // Stacked values add up, so the highest point is 300 + 45 in the first row and not the largest
    // single value.
    EXPECT_EQ(maximum(ChartType::Stack3D, YScaling::AutoAll), 345);
    EXPECT_EQ(maximum(ChartType::Stack3D, YScaling::Fixed), 100);
    EXPECT_EQ(maximum(ChartType::Lines2D, YScaling::AutoVisible), 30);
    // Moves the view to the row of 0.25 and 0.5, for which the scale ends at 1.
    QTest::keyClick(&chart, Qt::Key_Left);
    EXPECT_EQ(chart.Data().Maximum(), 1);
}

TEST_F(ChartWindow, LegendListsTheItemsThatAreDrawn)
{
    model.m_nPageSize = 2;
    model.m_nLargestItems = 2;
    model.m_nSamplesPerPage = 1;
    SetItems({"A", "B", "C", "D"});
    Poll({1, 9, 2, 8});
    Poll({5, 1, 7, 0});
    EXPECT_TRUE(chart.HasItemPages());
    // Item 3 would leave the page of two half empty, so it begins at item 2.
    chart.SetFirstItem(3);
    EXPECT_EQ(Legend(), (QStringList{"C", "D"}));

    int clicked = -1;
    QObject::connect(&legend, &CButtonStripe::Clicked, [&clicked](int item) { clicked = item; });
    legend.Buttons().first()->click();
    // The signal carries the item's number in the model, not the place of the button in the
    // legend.
    EXPECT_EQ(clicked, 2);

    model.m_nShowItems = ShowItems::Largest;
    chart.InitChart(model);
    // The last row is 5, 1, 7, 0. Its two largest belong to C and A, which are listed in the order
    // of the items and not by size.
    EXPECT_EQ(Legend(), (QStringList{"A", "C"}));
    QTest::keyClick(&chart, Qt::Key_Left);
    EXPECT_EQ(Legend(), (QStringList{"B", "D"}));

    model.m_nShowItems = ShowItems::Checked;
    model.m_Items[1]->m_bChecked = false;
    chart.InitChart(model);
    // Checked items are not cut to the page size of 2, and the pie below lists even the unchecked
    // one.
    EXPECT_EQ(Legend(), (QStringList{"A", "C", "D"}));
    chart.SetChartType(ChartType::Pie3D);
    EXPECT_EQ(Legend().size(), 4);
}

TEST_F(ChartWindow, PieGivesSharesOfTheRow)
{
    model.m_nChartType = ChartType::Pie3D;
    SetItems({"A", "B", "C"});
    Poll({3000, 1000, 1});
    EXPECT_EQ(chart.Data().Picture().labels, (QStringList{"A is 74.98%", "B is 24.99%", "C is 0.00%"}));
    // A row that adds up to zero has no shares to divide by. It must give 0.00% and still be
    // drawn.
    Poll({0, 0, 0});
    EXPECT_EQ(chart.Data().Picture().labels.first(), "A is 0.00%");
    chart.grab();
    EXPECT_EQ(chart.OnToolHitTest(chart.rect().center()), "");
}

TEST_F(ChartWindow, ToolTipGivesTheColumnUnderTheMouse)
{
    SetItems({"In", "Errors"});
    Poll({1, 2});
    Poll({12.5, 3});
    EXPECT_EQ(chart.OnToolHitTest(Column(1)),
              "Traffic\nTime: 14:05:05 19/12/2026\n\nIn:          12.50\nErrors:       3.00");
    // Only two rows exist, so there is nothing to tell about the third column.
    EXPECT_EQ(chart.OnToolHitTest(Column(2)), "");

    SetItems(QStringList(30, "x"));
    Poll({});
    // Many items share lines to keep the tip low. The last line of the 30 still holds three.
    EXPECT_EQ(chart.OnToolHitTest(Column(0)).section('\n', -1).count("x:"), 3);
}

TEST_F(ChartWindow, ValueTipShowsEachValueUnderItsOwnLabel)
{
    model.m_nPageSize = 2;
    SetItems({"A", "B", "C", "D"});
    model.m_Items[2]->m_bChecked = false;
    chart.InitChart(model);
    chart.SetFirstItem(1);
    // Each value has to keep its own label when C is left out: D shows the fourth value, not the
    // third.
    Poll({1, 1234.56, 3, 4});

    QTest::mouseDClick(&chart, Qt::LeftButton, {}, Column(0));
    auto& tip = Find<CChartTipDlg>(chart);
    Screenshot(tip, "chart-tip");
    Click(tip, "Copy As Text");
    EXPECT_EQ(QGuiApplication::clipboard()->text(),
              "Traffic\r\nTime: 14:05:00 19/12/2026\r\n\r\nB=1234.6\r\nD=4.0\r\n");
}

TEST_F(ChartWindow, ValueTipOpensWhereTheMouseRests)
{
    SetItems({"In"});
    Poll({7});
    Poll({9});
    const auto rest = [this](QPoint point) {
        QMouseEvent move(QEvent::MouseMove, point, chart.mapToGlobal(point), Qt::NoButton, {}, {});
        QApplication::sendEvent(&chart, &move);
    };
    rest(Column(0));
    // Follows at once, before a tip can open for column 0, so a single tip with the later row's
    // 9.0 is expected.
    rest(Column(1));

    ASSERT_TRUE(WaitUntil([this] { return chart.findChild<CChartTipDlg*>(); }));
    EXPECT_EQ(chart.findChildren<CChartTipDlg*>().size(), 1);
    EXPECT_TRUE(Find<QLineEdit>(*chart.findChild<CChartTipDlg*>()).text() == "9.0");
}

TEST(AboutChartItem, ShowsAnItemWithoutButtonsAndEndsWithEscape)
{
    CChItPr item("Bits", 9, 0, CChItPr::SolidFill);
    item.m_nKind = ChartItemKind::Expression;
    item.m_strSource = "Interfaces/Bits";
    CAboutChartItemDlg dialog(item, nullptr);
    dialog.show();
    EXPECT_EQ(Find<QLabel>(dialog, "sourceLabel").text(), "Evaluated expression:");
    EXPECT_EQ(Find<QLineEdit>(dialog, "source").text(), "Interfaces/Bits");
    for (const QAbstractButton* button : dialog.findChildren<QAbstractButton*>())
        EXPECT_FALSE(button->isVisible()) << button->text().toStdString();

    QTest::keyClick(&dialog, Qt::Key_Escape);
    EXPECT_FALSE(dialog.isVisible());
}

TEST_F(ChartWindow, ExportsEveryColumnUnderItsLabel)
{
    const QString path = ScratchPath("export.txt");
    WriteFile(path, "earlier");
    chart.OnSaveLogAsComma(path);
    EXPECT_EQ(Prompted().TakeMessages(), QStringList{"No chart data to save!"});
    EXPECT_EQ(ReadFile(path), "earlier");

    SetItems({"In", "Out, \"fast\""});
    Poll({12.5, 3});
    Prompted().ChooseNext({path});
    chart.OnSaveLogAsComma();
    EXPECT_EQ(ReadFile(path), "In,\"Out, \"\"fast\"\"\",Time\r\n12.500,3.000,14:05:00 19/12/2026\r\n");
    EXPECT_EQ(RegistryKey::Tarvenor("MIB").GetString("LastSavedTextFile"), path);

    chart.OnSaveLogAsComma(ScratchPath("missing/export.txt"));
    // This device opens like a file and fails when written to, which reaches the second message;
    // the missing folder already fails at opening.
    chart.OnSaveLogAsComma("/dev/full");
    EXPECT_EQ(Prompted().TakeMessages(),
              (QStringList{"Failed to save chart data to a file.\n\nReason: No such file or directory.",
                           "Failed to save the chart to a file.\n\nReason: No space left on device."}));

    SetItems(QStringList(300, "x"));
    Poll({});
    chart.OnSaveLogAsComma(path);
    // 300 labels and the time make 300 commas in the header and as many in the one row. The export
    // has every item, while the legend ends at 256 buttons.
    EXPECT_EQ(ReadFile(path).count(','), 600);
    EXPECT_EQ(legend.Buttons().size(), 256);
}

TEST_F(ChartWindow, PrintsItsPictureOnOnePageUnderTitleAndTime)
{
    SetItems({"In"});
    PollRows(3);
    Prompted().printToFile = ScratchPath("chart.pdf");
    chart.OnPrint();

    const QByteArray document = ReadFile(Prompted().printToFile);
    // The line break after the name keeps the "/Type /Pages" entry of the document from being
    // counted.
    EXPECT_EQ(document.count("/Type /Page\n"), 1);
    EXPECT_TRUE(document.contains("/Subtype /Image\n/Width 800\n/Height 400"));
    // The title is stored with two bytes to a character, so the zero bytes are removed before the
    // search.
    EXPECT_TRUE(QByteArray(document).replace('\0', "").contains("Traffic [19-Dec-2026 14:05:10]"));
}
