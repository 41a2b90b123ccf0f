/*
 * Changes the settings of a chart while devices use it and checks where the change arrives: in
 * other windows of the same device type, in the MIB editor, in the stored file and in the running
 * chart. SaveChartSettings takes the way through the file, while other tests edit the loaded
 * request and pass it to UpdateRequest. Windows and editor are opened before a change when the
 * test is about a copy already loaded. Alarm states and counter readings must survive a change,
 * except where it alters what they refer to.
 */
#include "RunningChart.h"

#include "core/Paths.h"
#include "devicewindow/RequestSettings.h"
#include "mib/requests/RqLoader.h"

#include <platform/registry/RegistryKey.h>
#include <platform/system/Files.h>

#include <QScrollBar>

namespace {

struct ChartSettingsTest : RunningChart {
    ChartSettingsTest() { changed.m_nPollInterval = 30; }

    /// As the device's type has it on disk.
    int StoredInterval(const QString& name)
    {
        LTreeNode& request = *Open(name).GetDocument().FindRequest(Path);
        EXPECT_TRUE(CRqLoader::LoadRequestObjects(request));
        return request.Data<CChartProperties>()->m_nPollInterval;
    }

    // Has the same type as the fixture's device, so a change made from one window concerns the
    // other as well.
    CAgentNode& twin = console.AddDevice("Twin", "Rig");
    CChartProperties changed{*model};
};

TEST_F(ChartSettingsTest, AreSavedAndReachTheOtherWindowsOfTheType)
{
    // Opened before the save, so that it already holds the old settings and has to be told of the
    // new ones.
    const ChartPane& other = Pane("Twin");
    SaveChartSettings(RunRequest(Path), changed);

    EXPECT_EQ(other.Model().m_nPollInterval, 30);
    // The index value is filled in again in the updated copy: octets[i] with i=2 has become
    // octets[2].
    EXPECT_EQ(other.Model().m_Items[1]->m_strExpression, "octets[2] 8 * ");
    EXPECT_EQ(StoredInterval("Lab"), 30);
}

TEST_F(ChartSettingsTest, ReachTheMibEditorSoThatItsNextSaveKeepsThem)
{
    // The editor loads the type before the change. If its copy were not updated, the save below
    // would write the old interval back.
    QTreeWidgetItem* root = LoadTypeInEditor();
    ASSERT_TRUE(root);
    SaveChartSettings(RunRequest(Path), changed);
    ASSERT_TRUE(CPadFrame::OpenEditor()->GetRequestsTree().SaveRequestsToFile(root));
    EXPECT_EQ(StoredInterval("Lab"), 30);
}

TEST_F(ChartSettingsTest, ALockedTypeIsSavedUnderANewNameForAllItsDevices)
{
    type.Data<CRootNode>()->m_locked = true;
    const CAgentNode& closed = console.AddDevice("Closed", "Rig");
    // An existing file takes the name "Rig (2)", so the new type has to become "Rig (3)".
    WriteFile(GetFullRequestFilePath("Rig (2)"), {});
    Pane("Twin");
    CListRequestView& view = RunRequest(Path);
    const QByteArray original = ReadFile(GetFullRequestFilePath("Rig"));

    // With No nothing may be changed, so the device keeps its type.
    Prompted().AnswerNext(QMessageBox::No);
    SaveChartSettings(view, changed);
    EXPECT_EQ(device.m_deviceType, "Rig");

    Prompted().AnswerNext(QMessageBox::Yes);
    // The name proposed in the dialog is taken as it is, between the two questions answered with
    // Yes.
    OnNextDialog([](QWidget& dialog) { Click(dialog, "OK"); });
    Prompted().AnswerNext(QMessageBox::Yes);
    SaveChartSettings(view, changed);

    // One question from the refused attempt and two from the accepted one.
    EXPECT_EQ(Prompted().TakeMessages().size(), 3);
    // The third device has no open window and must follow all the same.
    EXPECT_EQ((QStringList{device.m_deviceType, twin.m_deviceType, closed.m_deviceType}), QStringList(3, "Rig (3)"));
    EXPECT_EQ(Open().GetViews(), QList<ZuRFormView*>{&view});
    EXPECT_EQ(StoredInterval("Lab"), 30);
    EXPECT_EQ(Pane("Twin").Model().m_nPollInterval, 30);
    EXPECT_EQ(ReadFile(GetFullRequestFilePath("Rig")), original);
}

TEST_F(ChartSettingsTest, EditsKeepTheAlarmStateOfItemsThatStillMeasureTheSame)
{
    CChItPr& load = *model->m_Items[0];
    load.m_bRisingAlarm = true;
    load.m_dRisingThreshold = 5;
    load.m_RisingResponse.m_bLogEvent = true;
    std::vector<std::optional<Reading>> readings;
    for (quint32 poll = 0; poll < 6; ++poll)
        readings.push_back(Reading{100000 + 100 * poll, 8 * poll, poll < 4 ? 9 : 25});
    Play(readings);
    ChartPane& pane = Pane();
    WaitForRows(1);

    OnNextDialog([](QWidget& sheet) {
        Type(sheet, "samplesPerPage", "20");
        // Apply and OK both take the settings over, so the chart has to keep its state through
        // either.
        Click(sheet, "Apply");
        Click(sheet, "OK");
    });
    Trigger(Open(), "Settings");
    WaitForRows(3);
    // The load has been above 5 since the first poll; a lost alarm state would have raised the
    // alarm again.
    EXPECT_EQ(CountEvents("Triggered alarm"), 1);
    EXPECT_EQ(pane.Chart().Value(2, 1), 64) << "the rate of the octets goes on";

    LTreeNode& request = *Open().GetDocument().FindRequest(Path);
    // The load of 9 lies below the new threshold of 20, so the next alarm comes only with 25.
    request.Data<CChartProperties>()->m_Items[0]->m_dRisingThreshold = 20;
    Open().GetDocument().UpdateRequest(request);
    WaitForRows(5);
    EXPECT_EQ(CountEvents("Triggered alarm"), 2) << "crossing the new threshold";
}

TEST_F(ChartSettingsTest, AThresholdThatIsChangedOrTurnedOnChecksTheNextValueAsAFirstOne)
{
    CChItPr& load = *model->m_Items[0];
    load.m_bRisingAlarm = true;
    load.m_dRisingThreshold = 10;
    load.m_RisingResponse.m_bLogEvent = true;
    // The response is prepared while the falling alarm is still off; it counts once the alarm is
    // turned on below.
    model->m_Items[1]->m_FallingResponse.m_bLogEvent = true;
    Play(BusyReadings(8));
    const ChartPane& pane = Pane();
    EXPECT_EQ(WaitForRows(1), (QList<QList<double>>{{9, 8000}}));

    // Both values stay where they are, beyond the thresholds as they are now.
    LTreeNode& request = *Open().GetDocument().FindRequest(Path);
    auto& items = request.Data<CChartProperties>()->m_Items;
    // A load of 9 did not reach 10 but is above 5, and the rate of 8000 is below 9000. Neither
    // value crosses its threshold again, so both alarms depend on the next value being checked as
    // a first one.
    items[0]->m_dRisingThreshold = 5;
    items[1]->m_bFallingAlarm = true;
    items[1]->m_dFallingThreshold = 9000;
    Open().GetDocument().UpdateRequest(request);
    WaitForRows(5);
    EXPECT_EQ(CountEvents("Triggered alarm in chart \"Traffic\": Load=9.0"), 1);
    EXPECT_EQ(CountEvents("Triggered alarm in chart \"Traffic\": Bits=8000.0"), 1);
    EXPECT_EQ(pane.Model().m_Items[0]->m_nRisingCount, 1U);
    EXPECT_EQ(pane.Chart().Value(1, 1), 8000) << "the rate goes on";
}

TEST_F(ChartSettingsTest, OtherItemsFromTheDeviceTreeArePolledAtOnce)
{
    // Set before the change, so that the agent can answer for index 5 as soon as the chart asks
    // for it.
    agent.Set(OctetsOid + QString(".5"), AsnAny::Counter32(1));
    const ChartPane& pane = Pane();
    LTreeNode& request = *Open().GetDocument().FindRequest(Path);
    request.Data<CChartProperties>()->m_Items[1]->m_IndexValues = {"i=5"};
    Open().GetDocument().UpdateRequest(request);

    EXPECT_EQ(pane.FindNodeByOid(OctetsOid + QString(".5"))->GetFullLabel(), "octets[5]");
    EXPECT_FALSE(WaitForRows(1).isEmpty());
}

TEST_F(ChartSettingsTest, TheToolbarChangesTheTypeAndTheScrollBarPagesTheItems)
{
    // One item per page while the chart has two, so the scroll bar is needed, and its end shows
    // item 1 first.
    model->m_nPageSize = 1;
    const CSnmpChart& chart = Pane().Chart();
    auto& bar = Find<QScrollBar>(Open(), "itemScrollBar");
    ASSERT_TRUE(bar.isVisible());
    bar.triggerAction(QScrollBar::SliderToMaximum);
    EXPECT_EQ(chart.FirstItem(), 1);

    Trigger(Open(), "3-D Pie Chart");
    EXPECT_EQ(chart.m_Props.m_nChartType, ChartType::Pie3D);
    EXPECT_FALSE(bar.isVisible());
}

TEST_F(ChartSettingsTest, RecordingSurvivesARestartAndFollowsTheTrendingFolder)
{
    // Recording but not running; the restart must bring back both states as they were.
    device.m_rememberedTabs = {"Charts/Traffic\n1\n0"};
    Open();
    console.Restart();
    EXPECT_TRUE(Pane().IsRecording());
    EXPECT_FALSE(Pane().IsRunning());

    RegistryKey::Tarvenor("MIB").SetString("TrendingDir", ScratchPath("moved"));
    // The registry value alone does not move the running console's folder; this call makes it take
    // effect.
    SetNewSnmpTrendingDir();
    Trigger(Open(), "Start");
    WaitForRows(1);
    Trigger(Open(), "Transfer Collected SNMP Trending Data to Disk");
    // Log files are named by their date and so begin with the year, which the pattern uses.
    EXPECT_FALSE(Files::ListFiles(ScratchPath("moved/__A/Lab~~/__C/Traffic~~"), "2*.CHT").isEmpty());
}

TEST_F(ChartSettingsTest, RowsThatWaitForTheLogFollowARenamedDevice)
{
    Play({Reading{100, 0, 1}, Reading{200, 8, 2}, Reading{300, 16, 3}});
    // Recording and running from the moment the window opens.
    device.m_rememberedTabs = {"Charts/Traffic\n1\n1"};
    Open();
    WaitForRows(2);
    // Makes sure that rows are still held in memory when the device is renamed; otherwise the test
    // would prove nothing.
    ASSERT_TRUE(Pane().Chart().HasLogData());

    OnNextDialog([](QWidget& sheet) {
        Type(sheet, "name", "Core");
        Click(sheet, "OK");
    });
    console.ChooseFromMenuOf(console.Item("Lab"), "Device Properties...");
    // The rows must be written under the new name only, without the old folder being created for
    // them.
    EXPECT_FALSE(Files::Exists(GetTrendingDir() + "/__A/Lab~~"));
    EXPECT_FALSE(Files::ListFiles(GetTrendingDir() + "/__A/Core~~/__C/Traffic~~", "2*.CHT").isEmpty());
}

} // namespace
