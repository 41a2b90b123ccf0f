/*
 * Opens the property sheet on a chart held by the fixture, without a request tree, and checks
 * which settings come back. Run queues the steps, opens the dialog for a plain or a running chart,
 * and returns whether something changed, so `chart` and `runningChart` must be set before it is
 * called. For a running chart, Apply sends an event that ApplyReceiver unpacks into a chart of its
 * own, while OK writes to the fixture's chart. The last test checks separately that the wizard's
 * window makes room for a tall page.
 */
#include "charts/pages/Chart1Page.h"
#include "charts/pages/ChartItemColorListCtrl.h"
#include "charts/pages/ChartPropertiesEditing.h"
#include "charts/pages/WzPropPage.h"
#include "charts/pages/WzPropSheet.h"
#include "support/TestEnvironment.h"
#include "support/Waiting.h"
#include "support/Widgets.h"

#include <QComboBox>
#include <QLineEdit>
#include <QSpinBox>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

/// Stands for the view of a running chart.
class ApplyReceiver : public QObject {
public:
    QList<CChartProperties> applied;

protected:
    void customEvent(QEvent* event) override
    {
        // Other custom events yield null and are skipped. Each Apply fills a fresh chart, so the
        // size of the list is the number of applies and an entry shows what that one payload
        // carried.
        if (const auto* apply = ChartApplyEvent::From(event))
            ApplyChartPage(applied.emplace_back(), *apply->payload);
    }
};

class ChartSheet : public testing::Test {
protected:
    ChartSheet()
    {
        // Contains a slash, which is refused in the title of a request. The sheet must still
        // accept it here without a message.
        chart.m_strTitle = "Charts/A title that no request could have";
        chart.m_bShowAll = true;
        for (const char* label : {"In", "Out"})
            chart.m_Items.push_back(std::make_unique<CChItPr>(label, 9, 0, 1));
    }

    bool Run(std::function<void(QWidget&)> use)
    {
        OnNextDialog(std::move(use));
        return runningChart ? DoRunningChartPropertiesDialog(chart, nullptr, *runningChart)
                            : DoChartPropertiesDialog(chart, nullptr);
    }

    static void ChooseType(QWidget& sheet, const QString& type)
    {
        Find<QComboBox>(sheet, "chartType").setCurrentText(type);
    }

    static QString ShownAppearanceFields(QWidget& sheet)
    {
        // The result keeps this order, so expected texts must name the fields in the same order. A
        // field counts as visible only if its parents are, which means its page has to be showing.
        QStringList names{"depth", "angle", "gap", "lineWidth", "transparency"};
        names.removeIf([&sheet](const QString& name) { return !Find<QWidget>(sheet, name).isVisible(); });
        return names.join(' ');
    }

    CChartProperties chart;
    QObject* runningChart = nullptr; ///< The view of the running chart whose settings the sheet shows, if any.
};

} // namespace

TEST_F(ChartSheet, ReportsNoChangeAfterOkAloneOrCancel)
{
    EXPECT_FALSE(Run([](QWidget& sheet) { Click(sheet, "OK"); }));
    EXPECT_FALSE(Run([](QWidget& sheet) {
        Type(sheet, "pollInterval", "60");
        Click(sheet, "Cancel");
    }));
    EXPECT_EQ(chart.m_nPollInterval, 5);
    EXPECT_TRUE(Prompted().messages.isEmpty());
}

TEST_F(ChartSheet, EachTypeKeepsItsOwnAppearance)
{
    chart.m_Stack3D = {1000, 5, 4, 51};
    EXPECT_TRUE(Run([](QWidget& sheet) {
        const std::pair<const char*, const char*> fields[] = {{"2D Columns", "gap"},
                                                              {"3D Pie", "depth angle"},
                                                              {"2D Lines", "lineWidth"},
                                                              {"3D Lines", "depth angle lineWidth transparency"},
                                                              {"3D Columns", "depth angle gap transparency"}};
        for (const auto& [type, shown] : fields) {
            SCOPED_TRACE(type);
            ChooseType(sheet, type);
            EXPECT_EQ(ShownAppearanceFields(sheet), shown);
        }
        // The loop above ended on 3D Columns, so this depth belongs to that type.
        Type(sheet, "depth", "77");
        DeliverEvents();
        Screenshot(sheet, "chart-page");
        ChooseType(sheet, "3D Pie");
        EXPECT_FALSE(Find<QSpinBox>(sheet, "pageSize").isEnabled());
        Type(sheet, "depth", "33");
        ChooseType(sheet, "2D Lines");
        Type(sheet, "lineWidth", "6");
        ChooseType(sheet, "3D Lines");
        Type(sheet, "lineWidth", "9");
        Type(sheet, "angle", "70");
        // Resets the type being shown, 3D Lines, from width 9 and angle 70 to 4 and 45. The values
        // 77, 33 and 6 typed for the other types must survive.
        Click(sheet, "Defaults");
        Click(sheet, "OK");
    }));
    EXPECT_EQ(chart.m_nChartType, ChartType::Lines3D);
    EXPECT_EQ(std::tuple(chart.m_Columns3D.nDepth, chart.m_nPieDepth, chart.m_nLineWidth2D), std::tuple(77, 33, 6));
    EXPECT_EQ(std::tuple(chart.m_nLineWidth3D, chart.m_nLineAngle), std::tuple(4, 45));
    // Set to {1000, 5, 4, 51} at the start and touched by no step, yet expected to equal the
    // defaults afterwards.
    EXPECT_EQ(chart.m_Stack3D, Chart3DSettings());
}

TEST_F(ChartSheet, ApplyReachesTheRunningChartButOkDoesNot)
{
    ApplyReceiver view;
    runningChart = &view;
    EXPECT_TRUE(Run([](QWidget& sheet) {
        Click(sheet, "scaleFixed");
        // Not a number, so this Apply is refused and sends nothing. The exponent form further down
        // is accepted: 2.5e3 is 2500.
        Type(sheet, "scaleTo", "much");
        Click(sheet, "Apply");
        EXPECT_EQ(Prompted().TakeMessages(), QStringList{"Please enter a number."});
        Type(sheet, "scaleTo", "2.5e3");
        Click(sheet, "Apply");
        Type(sheet, "samplesPerPage", "40");
        Click(sheet, "OK");
    }));
    // One event from two clicks on Apply and one on OK: the refused click sent none, and OK stored
    // the 40 samples without sending.
    ASSERT_EQ(view.applied.size(), 1);
    EXPECT_EQ(std::tuple(view.applied[0].m_dScaleTo, view.applied[0].ItemCount()), std::tuple(2500, 2));
    EXPECT_EQ(chart.m_nSamplesPerPage, 40);
}

TEST_F(ChartSheet, ACheckMarkAloneIsAChangeAndThereAreAtMost999)
{
    chart.m_nShowItems = ShowItems::Checked;
    chart.m_bShowAll = false;
    while (chart.ItemCount() < 1000)
        chart.m_Items.push_back(std::make_unique<CChItPr>());
    chart.m_Items[0]->m_bChecked = false;

    EXPECT_TRUE(Run([](QWidget& sheet) {
        auto& list = Find<CChartItemColorListCtrl>(sheet);
        EXPECT_FALSE(Find<QWidget>(sheet, "newItem").isEnabled());
        // Of 1000 items, all but the first start out checked, which makes 999. Checking row 0
        // would make 1000 and is refused with the message. Unchecking row 1 leaves 998, so the
        // second try on row 0 succeeds.
        for (const int row : {0, 1, 0}) {
            list.setCurrentItem(list.topLevelItem(row));
            QTest::keyClick(&list, Qt::Key_Space);
        }
        Click(sheet, "OK");
    }));
    EXPECT_EQ(Prompted().TakeMessages(), QStringList{"Please uncheck some other items first!"});
    EXPECT_EQ(std::tuple(chart.m_Items[0]->m_bChecked, chart.m_Items[1]->m_bChecked), std::tuple(true, false));
}

TEST(ChartWizardSheet, GrowsForAPageTallerThanItsUsualRoom)
{
    WzPropSheet wizard("Wizard");
    // An empty first page, so the window opens at its usual size and has to grow on the way to the
    // second page.
    wizard.addPage(new CWzPropPage);
    auto* tall = new CWzPropPage;
    auto* fields = new QVBoxLayout(tall);
    for (int row = 0; row < 30; ++row)
        fields->addWidget(new QLineEdit);
    wizard.addPage(tall);
    wizard.show();
    wizard.next();
    // The new size takes effect while events are handled, so the height must not be read before
    // this.
    DeliverEvents();
    EXPECT_GE(tall->height(), tall->minimumSizeHint().height());
}
