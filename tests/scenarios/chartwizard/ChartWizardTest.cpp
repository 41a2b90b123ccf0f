// The chart wizard, opened from the MIB editor of the real console.

#include "core/Paths.h"
#include "core/WalkLimit.h"
#include "devicewindow/requests/ChartPane.h"
#include "support/EditorGestures.h"
#include "support/FileSizeLimit.h"
#include "support/RunningConsole.h"
#include "support/ScriptedAgent.h"
#include "support/TestEnvironment.h"
#include "support/Waiting.h"
#include "support/Widgets.h"

#include <platform/app/Settings.h>
#include <platform/mibmodel/ExprNode.h>
#include <platform/mibmodel/RootNode.h>
#include <platform/registry/RegistryKey.h>
#include <platform/system/Clock.h>
#include <platform/system/DataFolder.h>
#include <zusnmp/MibTree.h>
#include <zusnmp/PadFrame.h>
#include <zusnmp/SnmpChart.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QWizard>

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

using Item = QTreeWidgetItem;

// The two top-level groups of the wizard's expression tree: those from its template and those that
// the device type has already.
const QString Stock = "Model Switch and Router Expressions";
const QString Own = "This Device Type Expressions";
constexpr int InOctets = 10;

// The OID of one cell of the interface table, whose rows are addressed by column first and then
// interface: Cell(10, 2) gives 1.3.6.1.2.1.2.2.1.10.2.
QString Cell(int column, int index)
{
    return QString("1.3.6.1.2.1.2.2.1.%1.%2").arg(column).arg(index);
}

class ChartWizardTest : public testing::Test {
protected:
    // Without retries, a single lost reply is enough to make a walk fail.
    ChartWizardTest() { Settings::SnmpRetries.Set(0); }

    // Fetched on each call and not kept, so that no reference to the tree is carried across a
    // restart of the console.
    static CMibTree& Types() { return CPadFrame::OpenEditor()->GetRequestsTree(); }
    // The path starts below the device type: "Charts/Ports" leads to RFC1213, Charts, Ports. A
    // name that contains a slash cannot be reached this way.
    static Item& At(const QString& path) { return ItemAt(Types(), ("RFC1213/" + path).split('/')); }
    static bool IsModified() { return CMibTree::Data<CRootNode>(&ItemAt(Types(), {"RFC1213"}))->m_modified; }

    static const CChartProperties& Chart(const QString& name = "New Chart")
    {
        return *CMibTree::Data<CChartProperties>(&At("Charts/" + name));
    }

    // Puts each item of the chart into one string of label, source and index values, such as "Port
    // 7: Bits in i=1", so that a test can compare a whole chart at once.
    static QStringList Series(const CChartProperties& chart)
    {
        QStringList series;
        for (const auto& item : chart.m_Items)
            series << item->m_strLabel + ": " + item->m_strSource + ' ' + item->m_IndexValues.join(',');
        return series;
    }

    // Opens the wizard on the Charts folder and runs the steps inside it. The steps have to finish
    // or cancel the wizard themselves if the test depends on how it ends. The wizard pointer is
    // meant for the steps alone; after this call, tests look at the tree instead.
    void RunWizard(const std::function<void()>& steps)
    {
        Trigger(console->Window(), "MIB Editor");
        OnNextDialog([&](QWidget& dialog) {
            // The cast to a reference throws if some other dialog comes up, so the steps never
            // work on the wrong one.
            wizard = &dynamic_cast<QWizard&>(dialog);
            steps();
        });
        ChooseOn(At("Charts"), "New Chart");
    }

    QString Page() const { return wizard->currentPage()->title().remove("Chart Wizard - "); }
    QString Status() const { return Find<QLabel>(*wizard, "status").text(); }
    QTreeWidget& List(const QString& name) const { return Find<QTreeWidget>(*wizard, name); }

    void Next(int times = 1) const { Press("Next >", times); }
    void Back(int times = 1) const { Press("< Back", times); }

    void Press(const QString& button, int times) const
    {
        while (times-- > 0)
            Click(*wizard, button);
    }

    // Expects that Next shows the message and stays on the page. Taking the messages also empties
    // the list, so a later check does not see this one again. An answer to a question has to be
    // queued before the call.
    void NextIsRefused(const QString& message) const
    {
        const QString page = Page();
        Next();
        EXPECT_THAT(Prompted().TakeMessages().join('|').toStdString(), HasSubstr(message.toStdString()));
        EXPECT_EQ(Page(), page);
    }

    void EnterDevice(const QString& version = "SNMPv2") const
    {
        Type(*wizard, "address", "127.0.0.1");
        Find<QComboBox>(*wizard, "version").setCurrentText(version);
        Type(*wizard, "community", "public");
    }

    // The Next button is disabled during a walk and comes back after a success as well as a
    // failure. Callers that care which it was look at Page() or Status() afterwards.
    void AwaitWalk() const
    {
        EXPECT_TRUE(WaitUntil([this] { return wizard->button(QWizard::NextButton)->isEnabled(); }));
    }

    void Walk() const
    {
        Next();
        AwaitWalk();
    }

    /// From the first page, with all interfaces.
    void GoToExpressions() const
    {
        Next();
        EnterDevice();
        Walk();
        Click(*wizard, "Select All");
        Next();
    }

    // Takes the group and then the name, as in {Stock, "Bits in"}.
    void Choose(const QStringList& path) const
    {
        List("expressions").setCurrentItem(&ItemAt(List("expressions"), path));
    }

    // Filled in later, because the console needs the port of an agent that the derived fixture or
    // the test itself creates.
    std::optional<RunningConsole> console;
    QWizard* wizard = nullptr;
};

/// With a switch whose second port does not count the octets that it receives.
class ChartWizardOnSwitch : public ChartWizardTest {
protected:
    ChartWizardOnSwitch()
    {
        console.emplace(agent.Port());
        // Time ticks are hundredths of a second, so the switch starts with an uptime of 1000
        // seconds.
        agent.Set("1.3.6.1.2.1.1.3.0", AsnAny::TimeTicks(100000));
        // The gap before 10 tells numbering by interface index from numbering by position: the
        // third row is port 10, not port 3.
        for (const int index : {1, 2, 10}) {
            agent.Set(Cell(1, index), AsnAny::Integer(index));
            agent.Set(Cell(2, index), AsnAny::OctetString("ge" + QByteArray::number(index)));
            // Interface type 6 is ethernetCsmacd, and in column 8 below a status of 1 is up and 2
            // is down. Port 10 is thus the one that is down.
            agent.Set(Cell(3, index), AsnAny::Integer(6));
            agent.Set(Cell(5, index), AsnAny::Gauge32(1000000));
            agent.Set(Cell(8, index), AsnAny::Integer(index == 10 ? 2 : 1));
            for (int counter = InOctets; counter <= 20; ++counter)
                agent.Set(Cell(counter, index), AsnAny::Counter32(0));
        }
        // An expression that needs the received octets can now be computed for ports 1 and 10 but
        // not for 2, which puts port 2 on the wizard's list of dropped interfaces.
        agent.Remove(Cell(InOctets, 2));
    }

    /// From now on a second passes with each request, in which a port receives 100 octets times its index.
    void StartTraffic()
    {
        agent.Intercept([this, second = 0U](SNMP_PACKET&) mutable {
            // Uptime and counters advance together, so the computed rates do not depend on how
            // fast the test polls. With the third request the uptime is 100300 ticks and port 10
            // has counted 3000 octets, which is 1000 a second.
            agent.Set("1.3.6.1.2.1.1.3.0", AsnAny::TimeTicks(100000 + 100 * ++second));
            for (const int index : {1, 10})
                agent.Set(Cell(InOctets, index), AsnAny::Counter32(100 * index * second));
            return true;
        });
    }

    static void SaveDeviceType()
    {
        // The command works on the selection, so the device type itself is selected first and not
        // the chart that the wizard left current.
        Select({&ItemAt(Types(), {"RFC1213"})});
        Trigger(*CPadFrame::OpenEditor(), "Save Device Type");
    }

    ScriptedAgent agent;
};

TEST_F(ChartWizardOnSwitch, MakesAChartThatRunsAfterARestartAndKeepsItsLogsWhenRestyled)
{
    // The name of the log file read further down contains this date.
    Clock::Freeze(QDateTime({2026, 3, 7}, {12, 0}));
    console->AddDevice("Switch");
    RunWizard([this] {
        Type(*wizard, "chartName", "Ports");
        Screenshot(*wizard, "chart-wizard-name");
        Next();
        // Registered before the click that opens the device list, and nested so that it is not
        // used up by the wizard itself.
        OnNextDialog([](QWidget& devices) {
            auto& list = Find<QTreeWidget>(devices, "list");
            list.setCurrentItem(list.topLevelItem(0));
            Click(devices, "OK");
        });
        Click(*wizard, "chooseDevice");
        Walk();
        // value(2) yields an empty list if the row is missing, so the test fails with a readable
        // difference instead of reading past the end.
        EXPECT_EQ(Rows(List("interfaces")).value(2), (QStringList{"10", "ge10", "ethernetCsmacd", "1000000", "Down"}));
        NextIsRefused("You must select at least one entry");
        Click(*wizard, "Select All");
        Screenshot(*wizard, "chart-wizard-interfaces");
        Next();

        NextIsRefused("Please select an expression.");
        Choose({Stock, "Bits in and out"});
        Screenshot(*wizard, "chart-wizard-expression");
        Next();
        Type(*wizard, "description", "bit/s");
        Screenshot(*wizard, "chart-wizard-labels");
        Next();
        Click(*wizard, "rising");
        Type(*wizard, "risingThreshold", "much");
        NextIsRefused("Please enter a number.");
        // Chosen between the rates of the two ports, 800 and 8000 bit/s, so that only port 10
        // raises an alarm.
        Type(*wizard, "risingThreshold", "5000");
        OnNextDialog([](QWidget& response) {
            const auto& actions = Find<QListWidget>(response, "actions");
            actions.findItems("Add to event log", Qt::MatchExactly).first()->setCheckState(Qt::Checked);
            Click(response, "OK");
        });
        Click(*wizard, "risingResponse");
        // Only the rising alarm was switched on, so the response to a falling one must stay out of
        // reach.
        EXPECT_FALSE(Find<QWidget>(*wizard, "fallingResponse").isEnabled());
        Screenshot(*wizard, "chart-wizard-alarms");
        Next();

        EXPECT_THAT(Rows(List("dropped")), ElementsAre(QStringList{"2", "ge2"}));
        Screenshot(*wizard, "chart-wizard-finish");
        Click(*wizard, "Finish");
    });
    EXPECT_EQ(Types().currentItem(), &At("Charts/Ports"));
    EXPECT_THAT(ChildTexts(At("Charts/Ports")), ElementsAre("Bits in and out"));
    SaveDeviceType();
    // Everything from here on comes from the saved file and not from what the wizard left in
    // memory.
    console->Restart();

    StartTraffic();
    const ChartPane& pane = *ChartPane::Of(&console->RunRequest("Switch", "Charts/Ports"));
    EXPECT_THAT(Series(pane.Model()), ElementsAre("Port 1: Bits in and out i=1", "Port 10: Bits in and out i=10"));
    EXPECT_EQ(pane.Model().m_Items.at(1)->m_strDescription, "bit/s");

    CAgentFrame& window = console->OpenDevice("Switch");
    OnNextDialog([&](QWidget& sheet) {
        Find<QComboBox>(sheet, "chartType").setCurrentText("3D Stack");
        Type(sheet, "pollInterval", "1");
        Click(sheet, "Apply");
        EXPECT_EQ(pane.Chart().m_Props.m_nChartType, ChartType::Stack3D);
        Click(sheet, "OK");
    });
    Trigger(window, "Settings");
    OnNextDialog([](QWidget& question) { Click(question, "Yes"); });
    Trigger(window, "Collect SNMP Trending Data");
    // Row 2 is read next, so three rows must exist; going on without them would read past the end.
    ASSERT_TRUE(WaitUntil([&] { return pane.Chart().RowCount() >= 3; }));
    // Port 1 receives 100 octets a second, times 8 bits is 800; port 10 receives ten times that.
    // The sent octets stay at zero and add nothing.
    EXPECT_EQ((QList{pane.Chart().Value(2, 0), pane.Chart().Value(2, 1)}), (QList{800.0, 8000.0}));
    EXPECT_THAT(console->Events().filter("Triggered alarm"),
                ElementsAre("Triggered alarm in chart \"Ports\": Port 10=8000.0"));
    // Collection stops before the log is read, as a log that still grows could not be compared
    // byte for byte later.
    Trigger(window, "Stop");
    const QString log = GetTrendingDir() + "/__A/Switch~~/__C/Ports~~/2026-03-07.CHT";
    const QByteArray logged = ReadFile(log);
    ASSERT_FALSE(logged.isEmpty());

    Trigger(console->Window(), "MIB Editor");
    OnNextDialog([](QWidget& sheet) {
        // The sheet's handler registers the one for the item wizard, which opens from the click on
        // editItem below.
        OnNextDialog([](QWidget& itemWizard) {
            Find<QComboBox>(itemWizard, "fillColor").setCurrentIndex(4);
            for (int page = 0; page < 3; ++page)
                Click(itemWizard, "Next >");
            Click(itemWizard, "Finish");
        });
        auto& items = Find<QTreeWidget>(sheet, "items");
        items.setCurrentItem(items.topLevelItem(0));
        Click(sheet, "editItem");
        Click(sheet, "OK");
    });
    ChooseOn(At("Charts/Ports"), "Properties");
    // The answer is queued first, since saving asks a question while the command is still running.
    Prompted().AnswerNext(QMessageBox::Yes);
    SaveDeviceType();

    const ChartPane& restyled = *ChartPane::Of(&console->RunRequest("Switch", "Charts/Ports"));
    EXPECT_EQ(restyled.Model().m_Items.at(0)->m_nColor, 4);
    // A new colour does not change what is measured, so the collected data must stay exactly as it
    // was.
    EXPECT_EQ(ReadFile(log), logged);
}

TEST_F(ChartWizardOnSwitch, AnUncheckedInterfaceIsKeptAndOnlyTheLastExpressionIsCopied)
{
    RunWizard([this] {
        GoToExpressions();
        Choose({Stock, "Errors in"});
        // Goes as far as the last page with the first expression, so that coming back and choosing
        // another leaves something that must not be copied.
        Next(3);
        EXPECT_TRUE(Find<QWidget>(*wizard, "ready").isVisible());
        Back(3);
        Choose({Stock, "Bits in"}); // The device type has it already, with the same formula.
        Next();
        Click(*wizard, "appendNumber");
        // Numbers run on by position from here, so the interfaces 1, 2 and 10 become Port 7, 8 and
        // 9 while their index values stay as they are.
        Type(*wizard, "firstNumber", "7");
        Next(2);
        // Unchecking an entry of the dropped list keeps that interface in the chart, although the
        // walk found no received octets for it.
        ItemAt(List("dropped"), {"2"}).setCheckState(0, Qt::Unchecked);
        Click(*wizard, "Finish");
    });
    EXPECT_THAT(Series(Chart()), ElementsAre("Port 7: Bits in i=1", "Port 8: Bits in i=2", "Port 9: Bits in i=10"));
    EXPECT_EQ(ChildTexts(At("Expressions/Bits in")).size(), 1);
    // This expression was tried and then given up, so no copy may stay behind in the device type.
    EXPECT_FALSE(ChildTexts(At("Expressions")).contains("Errors in"));
}

TEST_F(ChartWizardOnSwitch, TheLastPageGivesFinishTheFocusSoThatTabCannotMakeBackTheDefault)
{
    RunWizard([this] {
        wizard->activateWindow();
        // Qt reports no focus widget unless a window of the application is active, so the focus
        // checks below depend on this wait.
        ASSERT_TRUE(WaitUntil([this] { return wizard->isActiveWindow(); }));
        GoToExpressions();
        Choose({Stock, "Errors in"});
        Next(3);
        ASSERT_TRUE(Find<QWidget>(*wizard, "ready").isVisible());
        Screenshot(*wizard, "chart-wizard-last-page");
        QAbstractButton* finish = wizard->button(QWizard::FinishButton);
        EXPECT_EQ(QApplication::focusWidget(), finish);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        // A push button that takes the focus can become the default of its dialog. Were that to
        // happen to Back, the Return key would leave the page instead of finishing.
        EXPECT_FALSE(dynamic_cast<QPushButton&>(*wizard->button(QWizard::BackButton)).isDefault());
        finish->setFocus();
        // Return on the button ends the wizard, which is why these steps have no click on Finish.
        QTest::keyClick(finish, Qt::Key_Return);
        EXPECT_EQ(wizard->result(), QDialog::Accepted);
    });
    EXPECT_THAT(Series(Chart()),
                ElementsAre("Port 1: Errors in i=1", "Port 2: Errors in i=2", "Port 10: Errors in i=10"));
}

TEST_F(ChartWizardOnSwitch, CancelTakesBackAReplacedExpression)
{
    // Looks the node up on each call, so that no reference is held while the wizard changes the
    // tree.
    const auto formula = []() -> QString& {
        return CMibTree::Data<CExprNode>(&At("Expressions/Errors"))->m_expression;
    };
    RunWizard([&] {
        // Makes the formula differ from the one in the template, so the wizard has to ask before
        // it replaces it. Writing the string directly leaves the modified flag alone, so the last
        // check of this test is about the wizard only.
        formula() = "ifInErrors[i]";
        GoToExpressions();
        Choose({Stock, "Errors"});
        // With No the wizard stays on the page. With Yes it moves on and replaces the formula at
        // once, before Finish, so Cancel has something to undo.
        Prompted().AnswerNext(QMessageBox::No);
        NextIsRefused("Do you want to replace the expression \"Errors\"");
        Prompted().AnswerNext(QMessageBox::Yes);
        Next(3);
        EXPECT_EQ(formula(), "ifInErrors[i] + ifOutErrors[i]");
        Click(*wizard, "Cancel");
    });
    EXPECT_EQ(formula(), "ifInErrors[i]");
    EXPECT_FALSE(ChildTexts(At("Charts")).contains("New Chart"));
    EXPECT_FALSE(IsModified());
}

TEST_F(ChartWizardOnSwitch, WithoutHelpOnlyTheNameIsChecked)
{
    RunWizard([this] {
        // The device type already has a Charts entry of this name.
        Type(*wizard, "chartName", "Interface 1");
        NextIsRefused("Please choose a different chart name.");
        Type(*wizard, "chartName", "../Mine");
        NextIsRefused("The name can not contain");
        Click(*wizard, "withoutHelp");
        // The name still contains a slash, so Finish has to refuse it as Next did. The single
        // message is taken away before the valid name is tried.
        Click(*wizard, "Finish");
        EXPECT_EQ(Prompted().TakeMessages().size(), 1);
        Type(*wizard, "chartName", "Mine");
        Click(*wizard, "Finish");
    });
    EXPECT_EQ(Chart("Mine").m_strTitle, "Mine");
    // Without help the wizard asks for no interfaces and no expression, so the chart starts out
    // empty.
    EXPECT_EQ(Chart("Mine").ItemCount(), 0);
    EXPECT_TRUE(IsModified());
}

TEST_F(ChartWizardOnSwitch, WalksAgainOnlyForAnotherDeviceOrAfterAFailure)
{
    // Keeps the wait for the dropped reply short.
    Settings::SnmpTimeout.Set(1);
    RunWizard([this] {
        Next();
        EnterDevice();
        Walk();
        Back();
        Type(*wizard, "community", "other");
        Next();
        // Read right after Next without waiting for a walk: with another community but the same
        // address, the rows found before are used again.
        EXPECT_EQ(Rows(List("interfaces")).size(), 3);
        Back();

        agent.Misbehave(ScriptedAgent::Fault::Drop);
        // The change of version makes the wizard walk again, and the dropped reply then makes that
        // walk fail.
        EnterDevice("SNMPv1");
        Next();
        EXPECT_EQ(Status(), "Please wait... Talking to SNMP Device...");
        // The page cannot be left backwards while its walk is running.
        EXPECT_FALSE(wizard->button(QWizard::BackButton)->isEnabled());
        Screenshot(*wizard, "chart-wizard-walking");
        AwaitWalk();
        EXPECT_EQ(Status(), "Communication with SNMP Device failed.");
        EXPECT_EQ(Page(), "Select SNMP Device");
        Screenshot(*wizard, "chart-wizard-failed");

        // A fourth interface that only a new walk can find. Its row shows that after a failure
        // nothing old is reused, even though the device settings are unchanged.
        agent.Set(Cell(1, 11), AsnAny::Integer(11));
        Walk();
        EXPECT_EQ(Rows(List("interfaces")).size(), 4);
        Back();

        // The wizard is then closed in the middle of a walk.
        EnterDevice();
        Next();
    });
}

TEST_F(ChartWizardOnSwitch, ADeviceThatCannotBeSavedForTheNextChartIsToldWithTheReason)
{
    RunWizard([this] {
        Next();
        EnterDevice();
        {
            // The limit holds for this one Next alone, so the save fails here and can succeed when
            // the page is left later.
            const FileSizeLimit full(1);
            Next();
        }
        EXPECT_THAT(Prompted().TakeMessages(),
                    ElementsAre("The settings of this device could not be saved for the next "
                                "chart.\n\nReason: File too large."));
        // The failed save must leave no address behind.
        EXPECT_EQ(RegistryKey::Tarvenor("SNMPWalk").GetString("IpAddress"), "");
        // Once the walk is done, the page is left, and the device saved, as there is room again.
        AwaitWalk();
        EXPECT_EQ(Rows(List("interfaces")).size(), 3);
    });
    EXPECT_EQ(RegistryKey::Tarvenor("SNMPWalk").GetString("IpAddress"), "127.0.0.1");
}

TEST_F(ChartWizardOnSwitch, NoSuchNameFromAnSnmpV2DeviceFailsTheWalkAndSaysWhy)
{
    // Spoils the reply that carries the second row, so the walk fails with one interface already
    // found. In SNMPv1 this status is the normal end of a walk, whereas SNMPv2 has its own mark
    // for the end, so here it has to count as an error. The error index counts from one and thus
    // names the first binding.
    agent.Intercept([](SNMP_PACKET& reply) {
        if (reply.bindings.front().name == Oid(Cell(1, 2)))
            reply.errorStatus = SnmpError::NoSuchName, reply.errorIndex = 1;
        return true;
    });
    RunWizard([this] {
        Next();
        EnterDevice();
        Walk();
        EXPECT_EQ(Status(), "Communication with SNMP Device failed. The device answered " +
                                CSnmp::ErrorStatusToString(SnmpError::NoSuchName) + " at index 1 (" + Cell(1, 2) +
                                ").");
        EXPECT_EQ(Page(), "Select SNMP Device");
    });
}

TEST_F(ChartWizardOnSwitch, CountsTheInterfacesAsTheyComeAndListsNoneOfAnEmptyTable)
{
    // Under the community "empty" the agent knows its uptime and no interface table.
    agent.Set("1.3.6.1.2.1.1.3.0", AsnAny::TimeTicks(1), "empty");
    agent.Intercept([this, first = true](SNMP_PACKET&) mutable {
        // exchange returns true on the first call only, so the delay is requested once.
        if (std::exchange(first, false))
            agent.Misbehave(ScriptedAgent::Fault::Delay); // The reply after the first row.
        return true;
    });
    RunWizard([this] {
        Next();
        EnterDevice();
        Next();
        // The second reply is being held back, so the count must stay at one until ReleaseDelayed.
        EXPECT_TRUE(WaitUntil([this] { return Status() == "Please wait... Found 1 interfaces..."; }))
            << Status().toStdString();
        agent.ReleaseDelayed();
        AwaitWalk();
        EXPECT_EQ(Rows(List("interfaces")).size(), 3);
        Back();
        EXPECT_EQ(Status(), "");

        Find<QComboBox>(*wizard, "version").setCurrentText("SNMPv1");
        Type(*wizard, "community", "empty");
        Walk();
        // An empty table is a successful walk: the wizard goes on to the interfaces page and does
        // not report a failure. It is Next that refuses, as there is nothing to select.
        EXPECT_EQ(Page(), "Select Interfaces (Ports)");
        EXPECT_EQ(List("interfaces").topLevelItemCount(), 0);
        NextIsRefused("You must select at least one entry");
    });
}

TEST_F(ChartWizardOnSwitch, AnInterfaceTableThatNeverEndsStopsAtTheRowLimit)
{
    SKIP_WHERE_ROUND_TRIPS_ARE_SLOW();
    SKIP_WALKS_TO_THE_ROW_LIMIT();
    // The largest possible count keeps the fault from wearing off before the walk gives up.
    agent.Misbehave(ScriptedAgent::Fault::Endless, std::numeric_limits<int>::max());
    QString status;
    RunWizard([&] {
        Next();
        EnterDevice();
        Next();
        // AwaitWalk is not used here, because a walk up to the row limit needs a much longer wait
        // than the usual one.
        EXPECT_TRUE(
            WaitUntil([this] { return wizard->button(QWizard::NextButton)->isEnabled(); }, std::chrono::minutes(30)));
        // Copied out, as the status is checked after the wizard has closed.
        status = Status();
        EXPECT_EQ(Page(), "Select SNMP Device");
        Screenshot(*wizard, "chart-wizard-row-limit");
    });
    // The number of rows is not fixed, so it is taken from the message: the text after "stopped at
    // ", up to the next blank. If the wording does not match, toInt gives 0 and the check below
    // fails.
    const int rows = status.section("stopped at ", 1).section(' ', 0, 0).toInt();
    EXPECT_GT(rows, 300'000);
    EXPECT_EQ(status, QString("The interface table of 127.0.0.1 cannot be used. The walk %1: the device's replies did "
                              "not come to an end.")
                          .arg(DescribeWalkBound(WalkBound::Memory, rows)));
    EXPECT_TRUE(console->WaitForEvent(status));
}

TEST_F(ChartWizardOnSwitch, AMissingTemplateIsReported)
{
    // Removed after the console has started and before the wizard opens, so the wizard is the
    // first to miss it.
    ASSERT_TRUE(QFile::remove(DataFolder::SnmpPath() + "/ChartWizard.dat"));
    RunWizard([this] {
        Next(2);
        EXPECT_EQ(Status(), "Can not load Chart Wizard Template.");
        EXPECT_TRUE(Find<QWidget>(*wizard, "failureIcon").isVisible());
    });
}

TEST_F(ChartWizardTest, EveryStockExpressionSuitsARealAgentWalkedWithSnmpV3)
{
    // This test uses the plain fixture, so it brings its own agent and starts the console on that
    // agent's port.
    const Snmpd agent({Snmpd::User("ann", "SHA authsecret")});
    console.emplace(agent.Port());
    RunWizard([this] {
        Next();
        EnterDevice("SNMPv3");
        Type(*wizard, "community", "");
        Type(*wizard, "userName", "ann");
        Click(*wizard, "autoDiscover");
        Find<QComboBox>(*wizard, "authProtocol").setCurrentText("HMAC - SHA1");
        // An authentication protocol has been chosen but no password typed yet, so the page must
        // not start a walk.
        NextIsRefused("Authentication Password must be");
        Click(*wizard, "localizeKeys");
        Type(*wizard, "authPassword", "authsecret");
        Walk();
        ItemAt(List("interfaces"), {"1"}).setSelected(true);
        Next();

        const QStringList names = ChildTexts(ItemAt(List("expressions"), {Stock}));
        EXPECT_FALSE(names.isEmpty());
        for (const QString& name : names) {
            Choose({Stock, name});
            Next(3);
            // An empty list means that the expression could be computed for the chosen interface
            // from the values that the walk read. Stopping at the first failure leaves its name in
            // the output.
            ASSERT_TRUE(Rows(List("dropped")).isEmpty()) << name.toStdString();
            Back(3);
        }
        Choose({Own, "Packets in"});
        Next(3);
        EXPECT_TRUE(Rows(List("dropped")).isEmpty());
        Back(3);

        // The walk has read no object outside the interface table, so the expression cannot be computed from it.
        Choose({Own, "Uptime in days"});
        Next();
        // Puts the interface description into the label, hence "Port lo" below and not "Port 1".
        Click(*wizard, "appendDescription");
        Next(2);
        EXPECT_THAT(Rows(List("dropped")), ElementsAre(QStringList{"1", "lo"}));
        ItemAt(List("dropped"), {"1"}).setCheckState(0, Qt::Unchecked);
        Click(*wizard, "Finish");
    });
    EXPECT_THAT(Series(Chart()), ElementsAre("Port lo: Uptime in days i=1"));
}

} // namespace
