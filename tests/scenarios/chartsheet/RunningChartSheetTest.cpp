/*
 * Drives the settings sheet of a chart while that chart runs, and compares three places: the
 * widgets of the sheet, the running pane and the device type's file on disk. A test first calls
 * Start, which fills in the pane that the later checks read. The steps inside a sheet run as a
 * handler registered before the command that opens it.
 */
#include "charts/window/ChartTypes.h"
#include "devicewindow/requests/ChartPane.h"
#include "mib/tree/RequestTree.h"
#include "model/mibfiles/RequestFiles.h"
#include "support/RunningConsole.h"
#include "support/TestEnvironment.h"
#include "support/Widgets.h"

#include <zusnmp/PadView.h>
#include <zusnmp/Requests.h>
#include <zusnmp/SnmpChart.h>

#include <QAction>
#include <QComboBox>
#include <QLabel>

#include <gtest/gtest.h>

namespace {

constexpr auto Path = "Charts/Interface 1/Traffic";

/// A stock chart that runs for a silent device.
class RunningChartSheet : public testing::Test {
protected:
    void Start(bool locked)
    {
        // The lock is set in the file before the chart is run from it. A failure here returns from
        // Start alone and leaves pane null.
        ASSERT_TRUE(CPadView::SetLock(GetFullRequestFilePath("RFC1213"), locked));
        pane = ChartPane::Of(&console.RunRequest("Router", Path));
    }

    void OpenSheet(std::function<void(QWidget&)> use)
    {
        // The handler has to be in place before the command, since the dialog is worked from
        // within Trigger.
        OnNextDialog(std::move(use));
        Trigger(console.OpenDevice("Router"), "Settings");
    }

    static CChartProperties Stored(const QString& deviceType)
    {
        // Loaded afresh from disk, so the result shows what was saved and not what the console has
        // in memory. It is returned by value because the tree ends with this call.
        LTreeNode stored;
        EXPECT_TRUE(LoadRequests(stored, GetFullRequestFilePath(deviceType), true));
        return *FindTreeNodeByPath(stored, Path)->Data<CChartProperties>();
    }

    static int StoredInterval(const QString& deviceType) { return Stored(deviceType).m_nPollInterval; }

    RunningConsole console;
    // Must stay below console, as members are initialised in the order of their declaration.
    const CAgentNode& device = console.AddDevice("Router");
    const ChartPane* pane = nullptr;
};

} // namespace

TEST_F(RunningChartSheet, ApplyShowsAtOnceAndOkSaves)
{
    Start(false);
    OpenSheet([this](QWidget& sheet) {
        Find<QComboBox>(sheet, "chartType").setCurrentText("3D Stack");
        Type(sheet, "pollInterval", "30");
        Click(sheet, "Apply");
        // Checked while the sheet is still open, so the change can have come from Apply alone and
        // not from OK.
        EXPECT_EQ(pane->Chart().m_Props.m_nChartType, ChartType::Stack3D);
        EXPECT_EQ(pane->Model().m_nPollInterval, 30);
        Type(sheet, "pollInterval", "45");
        Click(sheet, "OK");
    });
    EXPECT_EQ(StoredInterval("RFC1213"), 45);

    OpenSheet([](QWidget& sheet) {
        Type(sheet, "pollInterval", "60");
        Click(sheet, "Apply");
        // 45 is what the file already holds, but the running chart is at 60 since Apply. OK has to
        // bring the chart back even though nothing differs from the file.
        Type(sheet, "pollInterval", "45");
        Click(sheet, "OK");
    });
    EXPECT_EQ(pane->Model().m_nPollInterval, 45);
    EXPECT_TRUE(pane->IsRunning());
}

TEST_F(RunningChartSheet, ALockedDeviceTypeIsSavedUnderANewName)
{
    Start(true);
    const int before = StoredInterval("RFC1213");
    // The answer and both handlers are queued before the command: the first handler works the
    // settings sheet, the second the dialog that asks for the new name.
    Prompted().AnswerNext(QMessageBox::Yes);
    OnNextDialog([](QWidget& sheet) {
        Type(sheet, "pollInterval", "45");
        Click(sheet, "OK");
    });
    // The name is left as proposed, so the "(2)" expected below is the dialog's own choice.
    OnNextDialog([](QWidget& saveAs) { Click(saveAs, "OK"); });
    Trigger(console.OpenDevice("Router"), "Settings");

    EXPECT_EQ(device.m_deviceType, "RFC1213 (2)");
    EXPECT_EQ(StoredInterval("RFC1213 (2)"), 45);
    EXPECT_EQ(StoredInterval("RFC1213"), before);
}

TEST_F(RunningChartSheet, EveryTypeIsOfferedByTheSheetAndTheViewMenuAndSurvivesOk)
{
    Start(false);
    QStringList sheetNames, menuNames;
    for (const ChartTypeInfo& type : ChartTypes) {
        sheetNames << type.sheetName;
        menuNames << type.menuName;
    }
    QWidget& window = console.OpenDevice("Router");
    for (const ChartTypeInfo& type : ChartTypes) {
        SCOPED_TRACE(type.sheetName);
        OpenSheet([&](QWidget& sheet) {
            auto& list = Find<QComboBox>(sheet, "chartType");
            QStringList offered;
            for (int index = 0; index < list.count(); ++index)
                offered << list.itemText(index);
            EXPECT_EQ(offered, sheetNames);
            list.setCurrentText(type.sheetName);
            // Asks whether the label would show if the sheet did, so the answer does not depend on
            // the state of the sheet itself.
            const auto shown = [&sheet](const char* label) { return Find<QLabel>(sheet, label).isVisibleTo(&sheet); };
            EXPECT_EQ(shown("depthLabel"), bool(type.fields & DepthField));
            EXPECT_EQ(shown("gapLabel"), bool(type.fields & GapField));
            EXPECT_EQ(shown("lineWidthLabel"), bool(type.fields & LineWidthField));
            EXPECT_EQ(shown("transparencyLabel"), bool(type.fields & TransparencyField));
            Click(sheet, "OK");
        });
        EXPECT_EQ(pane->Chart().m_Props.m_nChartType, type.type);
        EXPECT_EQ(Stored("RFC1213").m_nChartType, type.type);

        QStringList entries, checked;
        for (const QAction* action : window.findChildren<QAction*>()) {
            if (menuNames.contains(action->text())) {
                entries << action->text();
                if (action->isChecked())
                    checked << action->text();
            }
        }
        // Comparing whole lists also catches a type that is listed twice, missing or out of order.
        EXPECT_EQ(entries, menuNames);
        EXPECT_EQ(checked, QStringList{type.menuName});
    }
    for (const ChartTypeInfo& type : ChartTypes) {
        Trigger(window, type.menuName);
        EXPECT_EQ(pane->Chart().m_Props.m_nChartType, type.type) << type.menuName;
    }
}
