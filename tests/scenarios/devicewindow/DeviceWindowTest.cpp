#include "support/ScriptedDevice.h"

#include "core/Paths.h"

#include <platform/system/Clock.h>
#include <zusnmp/DeviceTree.h>
#include <zusnmp/EventLogView.h>

#include <QFile>
#include <QPointer>
#include <QTabWidget>

#include <gmock/gmock.h>

using testing::ElementsAre;

namespace {

struct DeviceWindow : ScriptedDeviceTest {
    DeviceWindow()
    {
        for (const char* name : {"A", "B", "C"})
            AddRequest(lists, ItemKind::List, name, {ScalarObject("load", "1.3.9.1")});
        agent.Set("1.3.9.1.0", AsnAny::Integer(3));
    }

    static QStringList Tabs(const CAgentFrame& frame)
    {
        QStringList paths;
        for (const ZuRFormView* view : frame.GetViews())
            paths << view->GetRequestPath();
        return paths;
    }

    static QString LogPath(const QString& day) { return GetTrendingDir() + "/__A/Lab~~/" + day + ".HST"; }
};

TEST(HostNames, AreToldFromAddresses)
{
    for (const char* address : {"10.1.2.3", "10.1.2", "999.1.1.1.1"})
        EXPECT_FALSE(CPadDoc::IsIpDomainName(address)) << address;
    for (const char* name : {"", "router1", "10.1.2.3.", "1234.1.1.1", ".1", "1..2", "1.2\n"})
        EXPECT_TRUE(CPadDoc::IsIpDomainName(name)) << name;
}

TEST_F(DeviceWindow, ARequestHasOneTabWhichMayBeClosedWhileItIsBusy)
{
    CListRequestView& first = RunRequest("Lists/A");
    Result(first);
    const QPointer<CListRequestView> second = &RunRequest("Lists/B");
    second->ShowRequestViewMenu({});
    Trigger(*second, "Close Tab");
    Result(RunRequest("Lists/C"));
    EXPECT_TRUE(WaitUntil([&] { return !second; }));

    EXPECT_EQ(&RunRequest("Lists/A"), &first);
    EXPECT_FALSE(first.IsRunning());
    EXPECT_EQ(Open().GetActiveView(), &first);
    EXPECT_THAT(Tabs(Open()), ElementsAre("Lists/A", "Lists/C"));
}

TEST_F(DeviceWindow, ComesBackWithItsTabsUnlessTheUserClosedIt)
{
    const AgentId id = device.m_id;
    Result(RunRequest("Lists/B"));
    EXPECT_TRUE(Open().RefreshRequests("Rig"));
    RunRequest("Lists/A");
    console.Restart();

    CAgentFrame* frame = GetSnmpAgentFrame(id);
    ASSERT_TRUE(frame);
    EXPECT_THAT(Tabs(*frame), ElementsAre("Lists/B", "Lists/A"));
    EXPECT_EQ(Result(RunRequest("Lists/B")).last().value(4), "3");

    Prompted().AnswerNext(QMessageBox::Cancel);
    frame->OnCloseagent();
    ASSERT_TRUE(GetSnmpAgentFrame(id));
    Prompted().AnswerNext(QMessageBox::Ok);
    frame->OnCloseagent();
    EXPECT_EQ(Prompted().TakeMessages().last(), "Do you want to close \"Lab\"?");
    console.Restart();
    EXPECT_FALSE(GetSnmpAgentFrame(id));
    EXPECT_THAT(Tabs(Open()), ElementsAre("Lists/B", "Lists/A"));
}

TEST_F(DeviceWindow, TheDeviceMayBeDeletedWithARequestOut)
{
    RunRequest("Lists/A");
    const QPointer<CAgentFrame> frame = &Open();

    EXPECT_TRUE(OnTreeAgent_Delete(console.Item("Lab")));
    EXPECT_TRUE(WaitUntil([&] { return !frame; }));
    EXPECT_TRUE(GetAgentFrames().isEmpty());
}

TEST_F(DeviceWindow, AHostNameThatIsNotFoundIsReportedAndEndsTheRequestsThatWaitAndThoseThatCome)
{
    device.m_address = "no..name"; // Malformed, so that no name server is asked.
    const CListRequestView& waiting = RunRequest("Lists/A");
    const QString notFound = "IP address for \"no..name\" not found.";

    const auto firstColumn = [](const CListRequestView& view) {
        QStringList cells;
        for (const QStringList& row : Rows(view.GetListCtrl()))
            cells << row.value(0);
        return cells;
    };

    EXPECT_TRUE(console.WaitForEvent(notFound));
    EXPECT_THAT(firstColumn(waiting), ElementsAre("Request submitted", notFound));
    const CListRequestView& later = RunRequest("Lists/B");
    EXPECT_FALSE(later.IsRunning());
    EXPECT_THAT(firstColumn(later), ElementsAre("Request submitted", notFound));
    EXPECT_EQ(console.Events().filter("no..name").size(), 1);
}

TEST_F(DeviceWindow, TheEventLogHasATabWhileItIsWanted)
{
    Result(RunRequest("Lists/A"));
    CAgentFrame& frame = Open();
    EXPECT_TRUE(IsMDIActive(frame));
    CEventLogView& log = frame.GetEventLog();
    log.AddMessage(LogImage::Warning, "early");
    EXPECT_FALSE(log.isVisible());

    Trigger(frame, "Event Log");
    EXPECT_TRUE(log.isVisible());
    Screenshot(frame, "device-event-log");
    Prompted().ChooseNext({ScratchPath("log.txt")});
    Trigger(frame, "Save to Disk...");
    EXPECT_EQ(ReadFile(ScratchPath("log.txt")), "Event Log\nearly\n");
    Trigger(frame, "Clear");
    EXPECT_TRUE(Rows(log.GetListCtrl()).isEmpty());

    auto& tabs = Find<QTabWidget>(frame, "requestTabs");
    EXPECT_TRUE(frame.RefreshRequests("Rig"));
    EXPECT_EQ(tabs.count(), 2);
    EXPECT_THAT(device.m_rememberedTabs, ElementsAre("Lists/A\n0\n1"));

    emit tabs.tabCloseRequested(tabs.indexOf(&log));
    EXPECT_EQ(frame.GetActiveView(), FindRequestTab(frame, "Lists/A"));
    Trigger(frame, "Event Log");
    EXPECT_EQ(frame.GetActiveView(), &log);
}

TEST_F(DeviceWindow, TheEventLogIsWrittenInBatchesToTheFileOfEachLinesDay)
{
    Clock::Freeze(QDateTime({2026, 3, 7}, {23, 59}));
    CEventLogView& log = Open().GetEventLog();
    const auto add = [&](int count, const QString& text) {
        while (count-- > 0)
            log.AddMessage(LogImage::Information, text);
    };

    add(15, "a");
    EXPECT_FALSE(QFile::exists(LogPath("2026-03-07")));
    add(1, "a");
    EXPECT_EQ(ReadFile(LogPath("2026-03-07")), QByteArray("a\r\n").repeated(16));

    add(1, "late\nline");
    Clock::Advance(std::chrono::minutes(2));
    add(500, "b");
    DeliverEvents();
    EXPECT_EQ(log.GetListCtrl().topLevelItemCount(), 401);
    Open().close();
    EXPECT_EQ(ReadFile(LogPath("2026-03-07")), QByteArray("a\r\n").repeated(16) + "late line\r\n");
    EXPECT_EQ(ReadFile(LogPath("2026-03-08")), QByteArray("b\r\n").repeated(500));
}

TEST_F(DeviceWindow, LinesThatCannotBeWrittenAreReportedOnceAndKept)
{
    Clock::Freeze(QDateTime({2026, 3, 7}, {12, 0}));
    const QString obstacle = GetTrendingDir() + "/__A/Lab~~";
    WriteFile(obstacle, {});
    CEventLogView& log = Open().GetEventLog();
    for (int line = 0; line < 20; ++line)
        log.AddMessage(LogImage::Error, "x");
    EXPECT_EQ(CountEvents("Failed to write the event log"), 1);

    QFile::remove(obstacle);
    EXPECT_TRUE(log.WriteLogMessages());
    EXPECT_EQ(ReadFile(LogPath("2026-03-07")), QByteArray("x\r\n").repeated(20));
}

TEST_F(DeviceWindow, NoNameLeadsOutOfTheLogFolder)
{
    EXPECT_EQ(CPadDoc(device).GetLogFolder("__C/../..\\../x~~"), GetTrendingDir() + "/__A/Lab~~/__C/_/_/_/x~~");
}

TEST(GlobalEventLog, IsSavedAsTextAndCleared)
{
    CEventLogView log(CEventLogView::Scope::Console);
    log.AddMessage(LogImage::Warning, "100%s");

    Prompted().ChooseNext({ScratchPath("log")});
    log.RunCommand(ViewCommand::SaveToDisk);
    // Its other columns are for the bindings of traps.
    EXPECT_EQ(ReadFile(ScratchPath("log.txt")),
              "Global Event Log\tName\tType\tAccess\tValue\nSNMP Console started.\t\t\t\t\n100%s\t\t\t\t\n");

    Prompted().ChooseNext({ScratchPath("log.txt/inside.txt")});
    log.RunCommand(ViewCommand::SaveToDisk);
    EXPECT_THAT(Prompted().TakeMessages(),
                ElementsAre("Failed to save request/log to a file.\n\nReason: Not a directory."));

    log.RunCommand(ViewCommand::Clear);
    EXPECT_TRUE(Rows(log.GetListCtrl()).isEmpty());
}

} // namespace
