#include "devicewindow/forms/EditFormView.h"
#include "devicewindow/forms/FormCanvas.h"
#include "devicewindow/forms/FormLayout.h"
#include "devicewindow/requests/SnmpTableData.h"
#include "support/HeldBytes.h"
#include "support/ScriptedDevice.h"
#include "support/TableMemory.h"

#include <platform/mibmodel/ExprNode.h>
#include <platform/system/Clock.h>
#include <platform/widgets/DialPctSmall.h>
#include <zusnmp/EventLogView.h>
#include <zusnmp/PadView.h>

#include <QComboBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::IsEmpty;
using Fault = ScriptedAgent::Fault;

namespace {

const QString Uptime = "1.3.6.1.2.1.1.3.0";
const CMibNode Name = ScalarObject("name", "1.3.9.1", MibType::OctetString, MibAccess::ReadWrite);
const CMibNode Limit = ScalarObject("limit", "1.3.9.2", MibType::Integer, MibAccess::ReadWrite);
const CMibNode Entry = ScalarObject("portEntry", "1.3.9.5.1", MibType::TableEntry, MibAccess::NotAccessible);
const CMibNode Octets = ColumnObject("octets", "1.3.9.5.1.1", MibType::Counter);
const CMibNode Alias = ColumnObject("alias", "1.3.9.5.1.2", MibType::OctetString, MibAccess::ReadWrite);

/// The form "Panel" of the scripted device.
class RunningForm : public ScriptedDeviceTest {
protected:
    RunningForm()
    {
        agent.Set(Uptime, AsnAny::TimeTicks(1000));
        agent.Set("1.3.9.1.0", AsnAny::OctetString("edge"));
        agent.Set("1.3.9.2.0", AsnAny::Integer(40));
        for (const int port : {2, 10}) {
            agent.Set(QString("1.3.9.5.1.1.%1").arg(port), AsnAny::Counter32(port * 100));
            agent.Set(QString("1.3.9.5.1.2.%1").arg(port), AsnAny::OctetString("port " + QByteArray::number(port)));
        }
        form->m_polling.frequency = 1;
    }

    CCtrlRectTracker& AddExpressionControl(ControlKind kind, const QString& name, const QStringList& indexes = {})
    {
        CCtrlRectTracker& control = form->m_controls.Add(CCtrlRectTracker::WithDefaults(kind, {300, 10}));
        control.m_isExpression = true;
        control.m_valueName = name;
        control.m_strings = indexes;
        return control;
    }

    void DefineExpression(const QString& name, const QString& postfix, const CMibNodeArray& objects)
    {
        const auto expression = std::make_shared<CExprNode>();
        expression->m_postfix = postfix;
        AddRequest(expressions, ItemKind::Expression, name, objects, expression);
    }

    CCtrlRectTracker& RowSelector()
    {
        return **std::ranges::find_if(form->m_controls, &CCtrlRectTracker::IsRowSelector);
    }

    void Start()
    {
        AddRequest(type.AddChild(ItemKind::FormsFolder, "Forms"), ItemKind::Form, "Panel", layout.Nodes(), form);
        Open();
        view = &dynamic_cast<CEditFormView&>(console.RunRequest("Lab", "Forms/Panel"));
    }

    void Finish() const
    {
        ASSERT_TRUE(WaitUntil([this] { return !view->IsRunning(); }));
    }

    void Run()
    {
        Start();
        Finish();
    }

    void Press(const QString& button) const
    {
        Click(*view, button);
        Finish();
    }

    QLineEdit& Edit(const QString& name) const { return Find<QLineEdit>(*view, name); }

    int Count(PduType pdu) const { return std::ranges::count(agent.Requests(), pdu, &SNMP_PACKET::pduType); }

    std::shared_ptr<CFormNode> form = std::make_shared<CFormNode>();
    FormLayout layout{form->m_controls, 120, 16};
    CEditFormView* view = nullptr;
};

TEST_F(RunningForm, SnapshotReadsOnceAndRefreshReadsAgain)
{
    layout.AddValues({Name, Limit});
    layout.AddTable(Entry, {Octets, Alias});
    Run();
    EXPECT_EQ(Edit("name").text(), "edge");
    EXPECT_EQ(Edit("alias[i]").text(), "port 2");
    EXPECT_TRUE(Edit("octets[i]").isReadOnly());
    EXPECT_EQ(Find<QComboBox>(*view, "portEntry").itemText(1), "10 (2)");
    EXPECT_EQ(std::pair(Count(PduType::Get), Count(PduType::GetNext)), std::pair(1, 3));

    agent.Set("1.3.9.1.0", AsnAny::OctetString("core"));
    view->RunCommand(ViewCommand::Refresh);
    EXPECT_TRUE(Edit("name").isReadOnly());
    Finish();
    EXPECT_EQ(Edit("name").text(), "core");
    EXPECT_FALSE(Edit("name").isReadOnly());
    EXPECT_EQ(Find<QComboBox>(*view, "portEntry").count(), 2);
    EXPECT_THAT(Prompted().messages, IsEmpty());
}

TEST_F(RunningForm, GetButtonReadsTheValuesAgainAndSetsNothing)
{
    layout.AddValues({Name});
    form->m_controls.Add({ControlKind::Button, QRect(300, 10, 90, 24), "Read", ButtonOption::SnmpGet});
    Run();

    Type(*view, "name", "typed");
    agent.Set("1.3.9.1.0", AsnAny::OctetString("core"));
    Press("Read");
    EXPECT_EQ(Edit("name").text(), "core");
    EXPECT_EQ(Count(PduType::Set), 0);
}

TEST_F(RunningForm, ControlsAreFoundByTheirOidOneAfterTheOther)
{
    layout.AddValues({Name, Limit, Name});
    Run();

    size_t position = 0;
    const CCtrlRectTracker* first = view->FindTrackerByOid("1.3.9.1.0", position);
    const CCtrlRectTracker* second = view->FindTrackerByOid("1.3.9.1.0.7", position, ".7");
    ASSERT_TRUE(first && second);
    EXPECT_LT(first->m_rect.top(), second->m_rect.top());
    EXPECT_FALSE(view->FindTrackerByOid("1.3.9.1.0", position));
}

TEST_F(RunningForm, PollsThatTheScheduleRefusesAreNotUsedUp)
{
    Clock::Freeze(QDateTime({2026, 3, 9}, {7, 0}));
    device.m_loggingSchedule = {.begin = 8 * 60, .flags = 0};
    layout.AddValues({Name});
    form->m_polling = {1, 2, PollingMode::NumberOfTimes};
    Start();

    QTest::qWait(1500);
    ASSERT_TRUE(WaitUntil([&] { return Count(PduType::Get) > 0; }));
    EXPECT_EQ(Count(PduType::Get), 1);
    EXPECT_TRUE(view->IsRunning());
    Clock::Advance(std::chrono::hours(2));
    Finish();
    EXPECT_EQ(Count(PduType::Get), 2);
}

TEST_F(RunningForm, CountedPollsRepeatTheListsButNotTheTables)
{
    layout.AddValues({Name});
    layout.AddTable(Entry, {Alias});
    form->m_polling = {1, 3, PollingMode::NumberOfTimes};
    Run();
    EXPECT_EQ(std::pair(Count(PduType::Get), Count(PduType::GetNext)), std::pair(3, 3));
}

TEST_F(RunningForm, ContinuousPollingOutlastsItsPollsAndTimeOutsUntilStopped)
{
    Settings::SnmpTimeout.Set(1);
    layout.AddValues({Name});
    form->m_polling.mode = PollingMode::Continuous;
    agent.Misbehave(Fault::Drop, 2);
    Start();
    ASSERT_TRUE(WaitUntil([&] { return Count(PduType::Get) >= 5; }));
    EXPECT_EQ(CountEvents("Form request \"Forms/Panel\" timed out."), 1);
    EXPECT_EQ(CountEvents("Form request \"Forms/Panel\" recovered."), 1);
    EXPECT_FALSE(Find<QPushButton>(*view, "Set List").isEnabled());

    view->RunCommand(ViewCommand::Stop);
    Finish();
    EXPECT_TRUE(Find<QPushButton>(*view, "Set List").isEnabled());
}

TEST_F(RunningForm, RatesTakeASecondReadingAndFeedBothDials)
{
    DefineExpression("Load", "octets[i] ", {AsRate(Octets)});
    DefineExpression("Broken", "limit 0 / ", {Limit});
    AddExpressionControl(ControlKind::Edit, "Load", {"i=10"});
    AddExpressionControl(ControlKind::Dial, "Load", {"i=10"});
    CCtrlRectTracker& graph = AddExpressionControl(ControlKind::Dial, "Load", {"i=2"});
    graph.m_options = DialOption::Graph;
    graph.m_rect = {10, 10, 60, 90};
    AddExpressionControl(ControlKind::Edit, "Broken");
    AddExpressionControl(ControlKind::Edit, "Gone");
    AddExpressionControl(ControlKind::Dial, "Gone");
    agent.Intercept([this](SNMP_PACKET&) {
        agent.Set(Uptime, AsnAny::TimeTicks(1200));
        agent.Set("1.3.9.5.1.1.10", AsnAny::Counter32(1200));
        agent.Set("1.3.9.5.1.1.2", AsnAny::Counter32(251));
        return true;
    });
    Run();

    Screenshot(*view, "form-dials");
    EXPECT_EQ(Count(PduType::Get), 2);
    EXPECT_EQ(Edit("Load").text(), "100.000");
    QList<double> dials;
    for (QWidget* window : view->findChildren<QWidget*>("Load")) {
        if (const auto* dial = dynamic_cast<CDialPctSmall*>(window))
            dials << dial->Percent();
    }
    EXPECT_THAT(dials, ElementsAre(CDialPctSmall::FullScale, 25));
    EXPECT_EQ(CountEvents("Error in expression=(limit 0 / ): \"divide by zero\""), 1);
    EXPECT_EQ(CountEvents("Undefined expression \"Gone\" in request \"Panel\""), 1);
}

TEST_F(RunningForm, TooBigHalvesTheListsDownToSeven)
{
    CMibNodeList objects;
    for (int i = 1; i <= 61; ++i) {
        objects.push_back(ScalarObject(QString("v%1").arg(i), QString("1.3.8.%1").arg(i)));
        agent.Set(objects.back().GetFullOid(), AsnAny::Integer(i));
    }
    layout.AddValues(objects);
    agent.SetMaxBindings(30);
    Run();
    QList<size_t> sizes;
    for (const SNMP_PACKET& request : agent.Requests())
        sizes << request.bindings.size();
    EXPECT_THAT(sizes, ElementsAre(60, 30, 30, 1));
    EXPECT_EQ(Edit("v61").text(), "61");

    agent.SetMaxBindings(3);
    view->RunCommand(ViewCommand::Refresh);
    Finish();
    EXPECT_THAT(Prompted().TakeMessages(), ElementsAre("Packet too big: 7(7)"));
}

TEST_F(RunningForm, TableEndsOnAnAgentThatLoopsOrSaysNoSuchName)
{
    layout.AddTable(Entry, {Alias});
    device.m_snmpVersion = SnmpVersion::V1;
    Run();
    EXPECT_EQ(Find<QComboBox>(*view, "portEntry").count(), 2);

    agent.Intercept([](SNMP_PACKET& reply) {
        reply.bindings = {Binding("1.3.9.5.1.2.2", AsnAny::OctetString("again"))};
        return true;
    });
    view->RunCommand(ViewCommand::Refresh);
    Finish();
    EXPECT_EQ(Find<QComboBox>(*view, "portEntry").count(), 1);
    EXPECT_THAT(Prompted().messages, IsEmpty());
}

TEST_F(RunningForm, ATableWhoseRowsNeverEndTakesLessThanAGigabyte)
{
    SKIP_WHERE_ROUND_TRIPS_ARE_SLOW();
    constexpr int Rows = 5'000;
    layout.AddTable(Entry, {Alias});
    agent.Misbehave(Fault::Endless, Rows);
    const HeldSince held;
    Run();
    ASSERT_EQ(Find<QComboBox>(*view, "portEntry").count(), Rows) << "the agent made up the rows after the last";

    const double perRow = held.PerThing(Rows);
    EXPECT_LT(HeldAtBound(perRow, CSnmpTableData::FormRowCost, RowOfNumbers(1)), Gigabyte) << perRow << " bytes a row";
}

TEST_F(RunningForm, ATableWhoseRowsNeverEndStopsAtTheRowLimit)
{
    SKIP_WHERE_ROUND_TRIPS_ARE_SLOW();
    SKIP_WALKS_TO_THE_ROW_LIMIT();
    layout.AddTable(Entry, {Alias});
    agent.Misbehave(Fault::Endless, std::numeric_limits<int>::max());
    Start();
    ASSERT_TRUE(WaitUntil([this] { return !view->IsRunning(); }, std::chrono::minutes(30)));

    const int rows = Find<QComboBox>(*view, "portEntry").count();
    EXPECT_GT(rows, 500'000);
    EXPECT_EQ(CountEvents(QString("The table \"portEntry\" of form request \"Forms/Panel\" %1: the device's replies "
                                  "did not come to an end.")
                              .arg(DescribeWalkBound(WalkBound::Memory, rows))),
              1);
    EXPECT_THAT(Prompted().messages, IsEmpty());
}

TEST_F(RunningForm, SortedRowSelectorShowsAndSetsTheSameRow)
{
    layout.AddTable(Entry, {Octets, Alias});
    RowSelector().m_options = ListOption::Sort;
    RowSelector().m_kind = ControlKind::List;
    Run();

    auto& rows = Find<QListWidget>(*view);
    ASSERT_EQ(rows.item(0)->text(), "10 (2)");
    rows.setCurrentRow(0);
    EXPECT_EQ(Edit("alias[i]").text(), "port 10");
    Type(*view, "alias[i]", "uplink");
    Press("Set portEntry");
    EXPECT_THAT(agent.Requests().back().bindings,
                ElementsAre(Binding("1.3.9.5.1.2.10", AsnAny::OctetString("uplink"))));

    rows.setCurrentRow(1);
    EXPECT_EQ(Edit("alias[i]").text(), "port 2");
    rows.setCurrentRow(0);
    EXPECT_EQ(Edit("alias[i]").text(), "uplink") << "or the next SET would bring the old value back";
}

TEST_F(RunningForm, ListsAndSimpleCombosSetWhatIsShownOrChosen)
{
    layout.AddValues({Name, Limit});
    const auto makeChoice = [&](size_t position, ControlKind kind, const QPoint& place, const QString& choice) {
        CCtrlRectTracker& control = *form->m_controls.at(position);
        control.m_kind = kind;
        control.m_options = ListOption::WholeLines;
        control.m_rect = {place, QSize(100, 90)};
        control.m_ranges = {{CRange::Kind::Value, choice, {}, {}}};
    };
    makeChoice(1, ControlKind::Combo, {300, 10}, "core");
    makeChoice(3, ControlKind::List, {420, 10}, "80");
    Run();
    Screenshot(*view, "form-choices");

    Press("Set List");
    EXPECT_THAT(agent.Requests().back().bindings, ElementsAre(Binding("1.3.9.1.0", AsnAny::OctetString("edge")),
                                                              Binding("1.3.9.2.0", AsnAny::Integer(40))));

    auto& limits = Find<QListWidget>(Find<QWidget>(*view, "limit"));
    QTest::mouseClick(limits.viewport(), Qt::LeftButton, {}, limits.visualItemRect(limits.item(0)).center());
    Find<QListWidget>(Find<QWidget>(*view, "name")).setCurrentRow(0);
    Press("Set List");
    EXPECT_EQ(agent.Get("1.3.9.1.0"), AsnAny::OctetString("core"));
    EXPECT_EQ(agent.Get("1.3.9.2.0"), AsnAny::Integer(80));
}

TEST_F(RunningForm, SetThatCannotBeRightIsNotSent)
{
    layout.AddValues({Limit});
    layout.AddTable(ScalarObject("emptyEntry", "1.3.7.1", MibType::TableEntry),
                    {ColumnObject("cell", "1.3.7.1.1", MibType::Integer, MibAccess::ReadWrite)});
    Run();

    Type(*view, "limit", "many");
    Press("Set List");
    Press("Set emptyEntry");
    agent.Remove("1.3.9.2.0");
    view->RunCommand(ViewCommand::Refresh);
    Finish();
    Press("Set List");
    EXPECT_THAT(Prompted().TakeMessages(),
                ElementsAre("\"many\" is not a valid value for limit (Integer).",
                            "No row of \"emptyEntry\" is selected.", "No SNMP objects to set!"));
    EXPECT_EQ(Count(PduType::Set), 0);
}

TEST_F(RunningForm, SetThatFailsSaysSoAndUnfreezes)
{
    layout.AddValues({Name, Limit});
    Run();

    for (const int index : {2, 3}) {
        agent.Intercept([index](SNMP_PACKET& reply) {
            reply.errorStatus = SnmpError::NotWritable;
            reply.errorIndex = index;
            return true;
        });
        Press("Set List");
    }
    agent.Misbehave(Fault::TooBig);
    agent.Intercept({});
    Press("Set List");
    Settings::SnmpTimeout.Set(1);
    agent.Misbehave(Fault::Drop);
    Press("Set List");

    const QString status = CSnmp::ErrorStatusToString(SnmpError::NotWritable);
    EXPECT_THAT(Prompted().TakeMessages(), ElementsAre(status + " at index 2 (1.3.9.2.0)",
                                                       status + " at index 3 (unknown)", "Packet too big: 2(60)"));
    DeliverEvents();
    EXPECT_TRUE(
        Rows(Open().GetEventLog().GetListCtrl()).last()[0].endsWith("] SET of form request \"Forms/Panel\" timed out"));
    EXPECT_EQ(CountEvents("Form request \"Forms/Panel\" timed out."), 1);
    EXPECT_FALSE(Edit("name").isReadOnly());
    EXPECT_EQ(Count(PduType::Get), 1);
}

TEST_F(RunningForm, AReplyForOtherObjectsIsAnErrorAndReachesNoControl)
{
    layout.AddValues({Name, Limit});
    agent.Intercept([](SNMP_PACKET& reply) { return std::swap(reply.bindings[0].name, reply.bindings[1].name), true; });
    Run();
    EXPECT_NE(Edit("name").text(), "40");

    Type(*view, "name", "core");
    Type(*view, "limit", "80");
    agent.Intercept([](SNMP_PACKET& reply) { return reply.bindings.pop_back(), true; });
    Press("Set List");
    EXPECT_THAT(Prompted().TakeMessages(), ElementsAre("The reply names 1.3.9.2.0 where 1.3.9.1.0 was asked.",
                                                       "The reply holds 1 value where 2 were asked."));
    EXPECT_EQ(Prompted().beeps, 0);
}

TEST_F(RunningForm, FormWithoutObjectsSaysSoAndStaysIdle)
{
    Start();
    EXPECT_FALSE(view->IsRunning());
    EXPECT_EQ(CountEvents("No SNMP objects to request for \"Panel\""), 1);
}

TEST_F(RunningForm, ExplainsItsObjectsAndPictures)
{
    layout.AddValues({Name});
    CCtrlRectTracker& light = AddExpressionControl(ControlKind::EnumBitmap, "Level");
    light.m_ranges.emplace_back(CRange::Kind::Value, "40", "normal", "status-up.bmp");
    DefineExpression("Level", "limit ", {Limit});
    Run();

    OnNextDialog([](QWidget& sheet) {
        EXPECT_EQ(Find<QLineEdit>(sheet, "currentValue").text(), "40.000 (status-up.bmp)");
        EXPECT_EQ(Find<QListWidget>(sheet).count(), 2);
    });
    QContextMenuEvent rightClick(QContextMenuEvent::Mouse, {310, 20}, {});
    QCoreApplication::sendEvent(&Find<FormCanvas>(*view), &rightClick);

    OnNextDialog([](QWidget& dialog) { EXPECT_EQ(dialog.windowTitle(), "MIB Object Properties"); });
    Edit("name").setFocus();
    QTest::keyClick(&Edit("name"), Qt::Key_F1);
    EXPECT_THAT(Prompted().helpTopics, IsEmpty());
}

TEST_F(RunningForm, SetDialogOfAListSaysThatItsSetTimedOut)
{
    AddRequest(lists, ItemKind::List, "Facts", {Name});
    CListRequestView& list = RunRequest("Lists/Facts");
    ASSERT_EQ(Result(list).value(3).value(1), "name");
    list.GetListCtrl().setCurrentItem(list.GetListCtrl().topLevelItem(3));
    Settings::SnmpTimeout.Set(1);
    agent.Misbehave(Fault::Drop);
    OnNextDialog([&](QWidget& dialog) {
        Click(dialog, "SET");
        ASSERT_TRUE(WaitUntil([&] { return !Prompted().messages.isEmpty(); }));
        EXPECT_THAT(Prompted().TakeMessages(), ElementsAre("Request timed out"));
        EXPECT_FALSE(Find<QLineEdit>(dialog).isReadOnly());
    });
    Trigger(Open(), "Perform SNMP SET on Selected Row...");
    EXPECT_EQ(CountEvents("Form request \"Lists/Facts\" timed out."), 1);
}

TEST_F(RunningForm, SettingsOfALockedTypeAreOnlyShown)
{
    type.Data<CRootNode>()->m_locked = true;
    layout.AddValues({Name});
    Run();
    OnNextDialog([](QWidget& dialog) {
        Screenshot(dialog, "form-properties-locked");
        EXPECT_FALSE(Find<QWidget>(dialog, "frequency").isEnabled());
        EXPECT_FALSE(Find<QWidget>(dialog, "snapshot").isEnabled());
        EXPECT_FALSE(Find<QDialogButtonBox>(dialog).button(QDialogButtonBox::Ok)->isEnabled());
    });
    view->RunCommand(ViewCommand::Settings);
    EXPECT_THAT(Prompted().messages, IsEmpty());
    EXPECT_EQ(device.m_deviceType, "Rig");
}

TEST_F(RunningForm, SettingsOfATypeLockedMeanwhileGoIntoANewOne)
{
    layout.AddValues({Name});
    Run();
    OnNextDialog([](QWidget& dialog) {
        ASSERT_TRUE(CPadView::SetLock(GetFullRequestFilePath("Rig"), true));
        Type(dialog, "frequency", "30");
        Click(dialog, "OK");
    });
    Prompted().AnswerNext(QMessageBox::Yes);
    OnNextDialog([](QWidget& dialog) { Click(dialog, "OK"); });
    view->RunCommand(ViewCommand::Settings);
    EXPECT_EQ(device.m_deviceType, "Rig (2)");

    console.Restart();
    const auto& reopened = dynamic_cast<CEditFormView&>(console.RunRequest("Lab", "Forms/Panel"));
    EXPECT_EQ(reopened.GetFormNode().m_polling.frequency, 30);
}

TEST_F(RunningForm, ChangedSettingsApplyAtOnceAndAreSaved)
{
    layout.AddValues({Name});
    form->m_polling.mode = PollingMode::Continuous;
    Start();
    OnNextDialog([](QWidget& dialog) {
        EXPECT_FALSE(Find<QLineEdit>(dialog, "title").isEnabled());
        Click(dialog, "snapshot poll");
        Click(dialog, "OK");
    });
    view->RunCommand(ViewCommand::Settings);
    Finish();

    console.Restart();
    const CFormNode& stored = dynamic_cast<CEditFormView&>(console.RunRequest("Lab", "Forms/Panel")).GetFormNode();
    EXPECT_EQ(stored.m_polling.mode, PollingMode::Snapshot);
    EXPECT_EQ(stored.m_controls.at(1)->m_caption, "name") << "what the device sent is not part of the form";
}

TEST_F(RunningForm, ChangedSettingsReachTheMibEditorSoThatItsNextSaveKeepsThem)
{
    layout.AddValues({Name});
    Run();
    QTreeWidgetItem* root = LoadTypeInEditor();
    ASSERT_TRUE(root);
    OnNextDialog([](QWidget& dialog) {
        Type(dialog, "frequency", "30");
        Click(dialog, "OK");
    });
    view->RunCommand(ViewCommand::Settings);
    ASSERT_TRUE(CPadFrame::OpenEditor()->GetRequestsTree().SaveRequestsToFile(root));

    console.Restart();
    const CFormNode& stored = dynamic_cast<CEditFormView&>(console.RunRequest("Lab", "Forms/Panel")).GetFormNode();
    EXPECT_EQ(stored.m_polling.frequency, 30);
    EXPECT_EQ(stored.m_controls.size(), form->m_controls.size());
}

} // namespace
