/*
 * Runs list and table requests against a scripted SNMP agent and compares the rows of the request
 * view with what that agent holds. The fixture fills the agent with one scalar and a small table
 * whose second column is shorter than its first, and sets up the requests "Facts" and "Ports" over
 * them. A test changes the agent, the device or a setting first, because RunRequest sends at once;
 * Result then gives the finished rows. Row 0 holds the line about the submission, so table data
 * starts at row 1. Failures show up as further rows, as events and as lines of the event log, and
 * several tests compare more than one of these.
 */
#include "core/WalkLimit.h"
#include "devicewindow/requests/TablePoller.h"
#include "support/HeldBytes.h"
#include "support/ScriptedDevice.h"
#include "support/TableMemory.h"

#include <zusnmp/EventLogView.h>

#include <QComboBox>
#include <QLineEdit>
#include <QMenu>

#include <gmock/gmock.h>

using testing::ElementsAre;

namespace {

// Shown in a table cell for which the device has no instance. A string value may read the same, so
// the text alone does not prove that a cell is empty.
constexpr auto Hole = "-----------";

struct ListsAndTables : ScriptedDeviceTest {
    ListsAndTables()
    {
        CMibNode status = ColumnObject("status", "1.3.9.2.1.2", MibType::Integer, MibAccess::ReadWrite);
        // Enumerated values show as label and number, so 2 reads "down (2)". A number without a
        // label, such as the 7 of a later test, shows bare.
        status.m_enums = {CMibEnum("up", 1), CMibEnum("down", 2)};
        const CMibNode name = ColumnObject("name", "1.3.9.2.1.1", MibType::OctetString);
        CMibNode secondStatus = status;
        // The instance turns the copy into the single object 1.3.9.2.1.2.2. It is copied after the
        // labels were set, so it carries them too.
        secondStatus.m_instance = "2";
        const CMibNode contact = ScalarObject("contact", "1.3.9.1", MibType::OctetString, MibAccess::ReadWrite);
        AddRequest(lists, ItemKind::List, "Facts", {contact, name, secondStatus});
        AddRequest(tables, ItemKind::Table, "Ports", {name, status});

        agent.Set("1.3.9.1.0", AsnAny::OctetString("noc"));
        // As OIDs these go 1, 2, 10, while sorted as text 10 would come before 2. Port 10 gets no
        // status below, which makes the status column one row shorter.
        for (const int port : {1, 2, 10})
            agent.Set(QString("1.3.9.2.1.1.%1").arg(port), AsnAny::OctetString("eth" + QByteArray::number(port)));
        agent.Set("1.3.9.2.1.2.1", AsnAny::Integer(1));
        agent.Set("1.3.9.2.1.2.2", AsnAny::Integer(2));
    }

    static QStringList Column(const QList<QStringList>& rows, int column)
    {
        QStringList cells;
        // Message rows may have fewer cells than asked for; value() then gives an empty string, so
        // the result keeps one entry per row.
        for (const QStringList& row : rows)
            cells << row.value(column);
        return cells;
    }

    static QStringList MenuOf(ZuRFormView& view)
    {
        view.ShowRequestViewMenu({});
        // Taking ownership deletes the menu on return, so a second call on the same view cannot
        // find the earlier one.
        const std::unique_ptr<QMenu> menu(&Find<QMenu>(view));
        QStringList texts;
        for (const QAction* action : menu->actions()) {
            if (action->isEnabled() && !action->isSeparator())
                texts << action->text();
        }
        return texts;
    }
};

TEST_F(ListsAndTables, AListShowsItsObjectsButNoOpenColumn)
{
    CListRequestView& view = RunRequest("Lists/Facts");
    // Has to come before Result: once the request has ended, the menu offers refreshing and
    // printing as well.
    EXPECT_THAT(MenuOf(view), ElementsAre("Close Tab")) << "while it is busy";
    const QList<QStringList> rows = Result(view);

    // Three objects were requested but two appear, as "name" is a column without an instance. Two
    // messages and a blank row come first, which puts the objects at rows 3 and 4.
    EXPECT_THAT(Column(rows, 0),
                ElementsAre("Request submitted", "Response received", "", "1.3.9.1.0", "1.3.9.2.1.2.2"));
    EXPECT_EQ(rows[4],
              (QStringList{"1.3.9.2.1.2.2", "status", CSnmp::ValueTypeToString(AsnType::Integer), "[RW]", "down (2)"}));
    EXPECT_THAT(MenuOf(view), ElementsAre("Refresh List", "Print List...", "Close Tab"));
    Screenshot(console.Window(), "device-list");

    agent.Set("1.3.9.1.0", AsnAny::OctetString("night shift"));
    Trigger(Open(), "Refresh Tab");
    // Still five rows: a refresh replaces the earlier ones and does not append to them.
    EXPECT_THAT(Column(Result(view), 4), ElementsAre("", "", "", "night shift", "down (2)"));
}

TEST_F(ListsAndTables, ATableGoesOnUntilItsLongestColumnEnds)
{
    // The second column runs into the end of the MIB first.
    const QList<QStringList> rows = Result(RunRequest("Tables/Ports"));

    // Three ports give five rows: the submission, one row for each port, and a closing row with
    // holes in both columns.
    EXPECT_THAT(Column(rows, 0), ElementsAre("Request submitted", "eth1", "eth2", "eth10", Hole));
    EXPECT_THAT(Column(rows, 1).mid(1), ElementsAre("up (1)", "down (2)", Hole, Hole));
    Screenshot(console.Window(), "device-table");
}

TEST_F(ListsAndTables, ATableWhoseRowsNeverEndTakesLessThanAGigabyte)
{
    SKIP_WHERE_ROUND_TRIPS_ARE_SLOW();
    constexpr int Rows = 20'000;
    agent.Misbehave(ScriptedAgent::Fault::Endless, Rows);
    // Created before the request runs, so that the memory taken by its rows falls into the
    // measured span.
    const HeldSince held;
    const QList<QStringList> rows = Result(RunRequest("Tables/Ports"));
    // The two extra rows are the submission and the closing holes. The test stops here on a
    // different count, since dividing by Rows would then give a wrong cost per row.
    ASSERT_EQ(rows.size(), Rows + 2) << "the agent made up the rows after the first, and then came to an end";

    const double perRow = held.PerThing(Rows);
    // The cost measured over 20,000 rows is projected to the bound of a walk, so the test need not
    // fill that much memory itself.
    EXPECT_LT(HeldAtBound(perRow, TablePoller::ListRowCost, RowOfNumbers(2)), Gigabyte) << perRow << " bytes a row";
}

TEST_F(ListsAndTables, ATableWhoseRowsNeverEndStopsAtTheRowLimit)
{
    SKIP_WHERE_ROUND_TRIPS_ARE_SLOW();
    SKIP_WALKS_TO_THE_ROW_LIMIT();
    agent.Misbehave(ScriptedAgent::Fault::Endless, std::numeric_limits<int>::max());
    CListRequestView& view = RunRequest("Tables/Ports");
    // Waits on IsRunning with a limit of its own, as a walk of this length can take many minutes.
    EXPECT_TRUE(WaitUntil([&] { return !view.IsRunning(); }, std::chrono::minutes(30)));

    const ReportList& list = view.GetListCtrl();
    // Leaves out the submission at index 0 and the final message. Data therefore sits at indexes 1
    // to rows, and the message at rows + 1.
    const int rows = list.topLevelItemCount() - 2;
    // Built from the count found in the view, so the number in the message has to agree with the
    // rows that were kept.
    const QString end = QString("Table request \"Ports\" %1: the device's replies did not come to an end.")
                            .arg(DescribeWalkBound(WalkBound::Memory, rows));
    EXPECT_GT(rows, 500'000);
    EXPECT_EQ(list.topLevelItem(rows)->text(1), "up (1)") << "the last row is kept";
    EXPECT_EQ(list.topLevelItem(rows + 1)->text(0), end);
    Screenshot(console.Window(), "device-table-row-limit");
    EXPECT_EQ(CountEvents(end), 1);
    DeliverEvents();
    EXPECT_TRUE(Rows(Open().GetEventLog().GetListCtrl()).last()[0].endsWith("] " + end));
}

TEST_F(ListsAndTables, TheEndOfAVersion1AgentsMibIsNoError)
{
    device.m_snmpVersion = SnmpVersion::V1;
    // With a status for port 10 both columns end together. The status column then runs into the
    // end of the MIB, which a version 1 agent can only report as the error noSuchName.
    agent.Set("1.3.9.2.1.2.10", AsnAny::Integer(7));

    EXPECT_THAT(Column(Result(RunRequest("Tables/Ports")), 1).mid(1), ElementsAre("up (1)", "down (2)", "7", Hole));
}

TEST_F(ListsAndTables, NoSuchNameFromALaterVersionIsAnErrorBelowTheRowsRead)
{
    // Replies are left alone while their first name lies in the name column. Asking past eth10
    // brings 1.3.9.2.1.2.1, the first name outside it, and that reply becomes the error, so three
    // rows are already there.
    agent.Intercept([firstColumn = Oid("1.3.9.2.1.1")](SNMP_PACKET& reply) {
        if (!OidStartsWith(reply.bindings.front().name, firstColumn))
            reply.errorStatus = SnmpError::NoSuchName, reply.errorIndex = 1;
        return true;
    });

    const QStringList column = Column(Result(RunRequest("Tables/Ports")), 0);
    // Stops the test on a shorter result, where column[4] below would be out of range.
    ASSERT_EQ(column.size(), 5);
    EXPECT_EQ(column.mid(1, 3), (QStringList{"eth1", "eth2", "eth10"}));
    EXPECT_TRUE(column[4].startsWith(CSnmp::ErrorStatusToString(SnmpError::NoSuchName) + " at index 1 ("))
        << qPrintable(column[4]);
}

TEST_F(ListsAndTables, PacketsShrinkUntilTheyFitOrAreTooSmallToHalve)
{
    CMibNodeArray objects;
    for (int number = 1; number <= 130; ++number)
        objects.push_back(ScalarObject(QString("object%1").arg(number), QString("1.3.8.%1").arg(number)));
    AddRequest(lists, ItemKind::List, "Long", objects);

    CListRequestView& view = RunRequest("Lists/Long");
    // Three responses for 130 objects mean between 44 and 64 objects in a full packet.
    EXPECT_EQ(Column(Result(view), 0).count("Response received"), 3);

    agent.SetMaxBindings(20);
    view.Refresh();
    const QStringList oids = Column(Result(view), 0);
    // Fits two halvings: packets of 64 become 32 and then 16, and 130 objects need eight packets
    // of 16 and one of 2. The refused attempts add no "Response received" row.
    EXPECT_EQ(oids.count("Response received"), 9);
    EXPECT_EQ(oids.filter("1.3.8.").size(), 130);

    // Halving gives up before a packet is down to 6 objects, so the agent's tooBig ends the
    // request. That error concerns the packet as a whole, hence index 0 and no object to name.
    agent.SetMaxBindings(6);
    view.Refresh();
    EXPECT_THAT(
        Column(Result(view), 0),
        ElementsAre("Request submitted", CSnmp::ErrorStatusToString(SnmpError::TooBig) + " at index 0 (unknown)"));
    EXPECT_TRUE(view.GetCommandState(ViewCommand::Refresh).enabled);
}

TEST_F(ListsAndTables, ASilentDeviceGivesARowAnEventAndALogLine)
{
    Settings::SnmpTimeout.Set(1);
    agent.Misbehave(ScriptedAgent::Fault::Drop);

    EXPECT_THAT(Column(Result(RunRequest("Tables/Ports")), 0), ElementsAre("Request submitted", "Request timed out"));
    // The event ends with a full stop and the log line below does not, so the two texts are
    // compared separately.
    EXPECT_EQ(CountEvents("Table request \"Ports\" timed out."), 1);
    DeliverEvents();
    EXPECT_TRUE(Rows(Open().GetEventLog().GetListCtrl()).last()[0].endsWith("] Table request \"Ports\" timed out"));
}

TEST_F(ListsAndTables, ATimeOutTellsOfTheRepliesThatCouldNotBeUsed)
{
    Settings::SnmpTimeout.Set(1);
    // Raises the id of each reply by one, so it matches no request. The comma expression then
    // returns true, as the other interceptors do.
    agent.Intercept([](SNMP_PACKET& reply) { return ++reply.requestId, true; });

    const QString unusable = "Replies arrived that could not be used: 1 with a wrong request id.";
    EXPECT_THAT(Column(Result(RunRequest("Lists/Facts")), 0),
                ElementsAre("Request submitted", "Request timed out", unusable));
    EXPECT_EQ(CountEvents("List request \"Facts\" timed out. " + unusable), 1);
}

TEST_F(ListsAndTables, AReplyForOtherObjectsOrAnExceptionInAWalkIsAnError)
{
    // Swaps the names but leaves the values in place. Shown unchecked, each value would stand
    // beside the wrong object.
    agent.Intercept([](SNMP_PACKET& reply) { return std::swap(reply.bindings[0].name, reply.bindings[1].name), true; });
    EXPECT_THAT(Column(Result(RunRequest("Lists/Facts")), 0),
                ElementsAre("Request submitted", "The reply names 1.3.9.2.1.2.2 where 1.3.9.1.0 was asked."));

    // Spoils the second reply, the one that carries port 2. The row from the first reply stays,
    // "eth2" is dropped along with its bad neighbour, and the message names the instance that was
    // asked from, 1.3.9.2.1.2.1.
    agent.Intercept([](SNMP_PACKET& reply) {
        if (reply.bindings[0].name == Oid("1.3.9.2.1.1.2"))
            reply.bindings[1].value = AsnAny::Empty(AsnType::NoSuchObject);
        return true;
    });
    EXPECT_THAT(Column(Result(RunRequest("Tables/Ports")), 0),
                ElementsAre("Request submitted", "eth1",
                            "The device answered the GETNEXT after 1.3.9.2.1.2.1 with noSuchObject."));
}

TEST_F(ListsAndTables, AnInvalidAddressEndsTheRequestWithTheReportAndNothingWaits)
{
    device.m_address = "127.0.0.999";
    for (const char* request : {"Lists/Facts", "Tables/Ports"}) {
        SCOPED_TRACE(request);
        const CListRequestView& view = RunRequest(request);
        // Checked without any waiting: the request has to be over by the time RunRequest returns.
        EXPECT_FALSE(view.IsRunning());
        EXPECT_THAT(Column(Rows(view.GetListCtrl()), 0),
                    ElementsAre("Request submitted", "Invalid IP address 127.0.0.999"));
    }
    EXPECT_EQ(CountEvents("Invalid IP address 127.0.0.999"), 2);
}

TEST_F(ListsAndTables, ARequestWaitsForTheHostName)
{
    device.m_address = "localhost";
    const CListRequestView& view = RunRequest("Lists/Facts");

    ASSERT_TRUE(console.WaitForEvent("Resolved IP address for \"localhost\": 127.0.0.1"));
    // The same count as with a numeric address, so waiting for the name leaves no extra row.
    EXPECT_EQ(Result(view).size(), 5);
    EXPECT_EQ(FindAgentFrames("127.0.0.1").size(), 1);
}

TEST_F(ListsAndTables, OnlyARowWithSomethingWritableCanBeSet)
{
    CListRequestView& view = RunRequest("Tables/Ports");
    Result(view);
    QTreeWidget& list = view.GetListCtrl();
    QList<bool> allowed;
    for (int row = 0; row < list.topLevelItemCount(); ++row) {
        list.setCurrentItem(list.topLevelItem(row));
        allowed << view.AllowSnmpSet();
    }
    // Only status is writable. Port 10 has a hole there, and the first and last rows are the
    // submission and the closing holes, so just ports 1 and 2 qualify.
    EXPECT_THAT(allowed, ElementsAre(false, true, true, false, false));

    // The loop left the closing row selected, and activating it gives a beep.
    emit list.itemActivated(list.currentItem(), 0);
    EXPECT_EQ(Prompted().beeps, 1);
}

TEST_F(ListsAndTables, ASetChangesTheSelectedInstanceAndKeepsItsDialogOpenMeanwhile)
{
    CListRequestView& view = RunRequest("Tables/Ports");
    Result(view);
    view.GetListCtrl().setCurrentItem(view.GetListCtrl().topLevelItem(2));
    // The handler runs while Trigger is still at work, so it has to be registered before the menu
    // command.
    OnNextDialog([&](QWidget& dialog) {
        Find<QComboBox>(dialog).setCurrentText("up");
        Screenshot(dialog, "snmp-set");
        Click(dialog, "SET");
        // Tried straight after the click, while the answer is still outstanding. Once the row
        // shows the new value, the dialog lets itself be closed.
        EXPECT_FALSE(dialog.close());
        EXPECT_THAT(Prompted().TakeMessages(), ElementsAre("Please wait,\nSNMP SET is in progress..."));
        EXPECT_TRUE(WaitUntil([&] { return Rows(view.GetListCtrl()).value(2).value(1) == "up (1)"; }));
        EXPECT_TRUE(dialog.close());
    });
    Trigger(Open(), "Perform SNMP SET on Selected Row...");

    EXPECT_THAT(Column(Result(view), 1).mid(1), ElementsAre("up (1)", "up (1)", Hole, Hole));
}

TEST_F(ListsAndTables, ASetOffersTheValuesThatTheRowHoldsAndLeavesOutItsHoles)
{
    CMibNode mode = ColumnObject("mode", "1.3.9.3.1.2", MibType::Integer, MibAccess::ReadWrite);
    mode.m_enums = {CMibEnum("auto", 1), CMibEnum("manual", 2)};
    AddRequest(tables, ItemKind::Table, "Aliases",
               {ColumnObject("alias", "1.3.9.3.1.1", MibType::OctetString, MibAccess::ReadWrite), mode});
    // The first alias is a value that looks like a hole, and the first row has a hole where its mode would be.
    agent.Set("1.3.9.3.1.1.1", AsnAny::OctetString(Hole));
    agent.Set("1.3.9.3.1.1.2", AsnAny::OctetString("spare"));
    agent.Set("1.3.9.3.1.2.2", AsnAny::Integer(2));
    CListRequestView& view = RunRequest("Tables/Aliases");
    const QList<QStringList> rows = Result(view);
    // Both cells of the first row read alike, yet the left one is a real value. A SET that went by
    // the text would leave it out.
    ASSERT_EQ(rows.mid(1, 2), (QList<QStringList>{{Hole, Hole}, {"spare", "manual (2)"}}));

    const auto offered = [&](int row) {
        QStringList values;
        view.GetListCtrl().setCurrentItem(view.GetListCtrl().topLevelItem(row));
        OnNextDialog([&](QWidget& dialog) {
            // Line edits are gathered before combo boxes, so plain values precede enumerated ones
            // in the result.
            for (const QLineEdit* edit : dialog.findChildren<QLineEdit*>())
                values << edit->text();
            for (const QComboBox* combo : dialog.findChildren<QComboBox*>())
                values << combo->currentText();
            dialog.close();
        });
        Trigger(Open(), "Perform SNMP SET on Selected Row...");
        return values;
    };
    EXPECT_THAT(offered(1), ElementsAre(Hole));
    // The dialog offers the bare label, while the table shows "manual (2)".
    EXPECT_THAT(offered(2), ElementsAre("spare", "manual"));
}

TEST_F(ListsAndTables, ASetToAnInvalidAddressSaysSoAndEnds)
{
    CListRequestView& view = RunRequest("Tables/Ports");
    Result(view);
    // Changed only after the table was read, so there is a row to select and the SET alone meets
    // the bad address.
    view.GetDocument()->SetAddress("127.0.0.999");
    view.GetListCtrl().setCurrentItem(view.GetListCtrl().topLevelItem(2));
    OnNextDialog([&](QWidget& dialog) {
        Find<QComboBox>(dialog).setCurrentText("up");
        Click(dialog, "SET");
        EXPECT_THAT(Prompted().TakeMessages(), ElementsAre("The SET was not sent: Invalid IP address: 127.0.0.999"));
        EXPECT_TRUE(dialog.close());
    });
    Trigger(Open(), "Perform SNMP SET on Selected Row...");
    // Here a colon follows "address"; the event of a failed list or table request has none.
    EXPECT_EQ(CountEvents("Invalid IP address: 127.0.0.999"), 1);
}

TEST_F(ListsAndTables, TheRequestPropertiesListItsObjects)
{
    Open();
    OnNextDialog([](QWidget& dialog) {
        EXPECT_EQ(Find<QLineEdit>(dialog, "name").text(), "Ports");
        EXPECT_EQ(Find<QLineEdit>(dialog, "type").text(), "Table");
        // Numbers count from 1 in the order in which the objects were given to AddRequest.
        EXPECT_THAT(Column(Rows(Find<QTreeWidget>(dialog)), 0), ElementsAre("1 - name[i]", "2 - status[i]"));
        Screenshot(dialog, "request-properties");
    });
    console.ChooseFromMenuOf(console.Item("Lab", "Tables/Ports"), "Request Properties...");
}

} // namespace
