/*
 * Drives the MIB walk window end to end and checks what its list, tree, status, files, clipboard
 * and message boxes show. Most tests walk a scripted agent that can delay, drop or spoil its
 * replies; one walks a real snmpd. A test first shapes the agent, the settings and the shared
 * profile, then calls Open, which stores the profile and sets the frame that the other helpers
 * work on. Start only sets a walk going, Outcome waits for the window to be idle and reads its
 * status, and Walk does both. Answers to dialogs, menus and file choosers have to be queued before
 * the command that brings them up.
 */
#include "core/Paths.h"
#include "core/WalkLimit.h"
#include "mib/tree/MibTreeItem.h"
#include "model/mibfiles/CompiledMibFile.h"
#include "support/RunningConsole.h"
#include "support/ScriptedAgent.h"
#include "support/TestEnvironment.h"
#include "support/Waiting.h"
#include "support/Widgets.h"
#include "tools/walk/WalkStatusDlg.h"

#include <platform/app/ZuCWinApp.h>
#include <platform/mibmodel/LTreeNode.h>
#include <platform/mibmodel/MibNode.h>
#include <platform/mibmodel/TrapNode.h>
#include <platform/registry/RegistryKey.h>
#include <platform/widgets/ReportFeatures.h>
#include <zusnmp/MibTree.h>
#include <zusnmp/PadFrame.h>
#include <zusnmp/Preload.h>
#include <zusnmp/WalkFrm.h>

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gmock/gmock.h>

#include <map>

namespace {

using Fault = ScriptedAgent::Fault;

const QString Lab = "1.3.6.1.4.1.32473";

class WalkWindow : public testing::Test {
protected:
    WalkWindow()
    {
        // Every test starts with .1.0 = 1, .2.0 = 2 and .3.0 = 3 under Lab, so a plain walk of Lab
        // gives three rows.
        for (int i = 1; i <= 3; ++i)
            agent.Set(Lab + QString(".%1.0").arg(i), AsnAny::Integer(i));
        profile.m_address = "127.0.0.1";
        profile.m_community = "public";
        profile.m_version = SnmpVersion::V2c;
    }

    /// Opens a window in which the profile is chosen.
    void Open()
    {
        // ASSERT_TRUE leaves only this function, which is why it returns void; the caller would go
        // on with frame still unset.
        ASSERT_TRUE(CWalkProfile::File().SaveProfileToFile(profile, "Lab", "Lab"));
        // The name stored here has to match the one the profile was saved under, or the window
        // would not open with it chosen.
        RegistryKey::Tarvenor("MIB").SetString("WalkProfileProfile", "Lab");
        Trigger(console.Window(), "SNMP MIB Walker");
        // The cast to a reference throws if another kind of frame is active, so a wrong window
        // ends the test here and not at a later null pointer.
        frame = &dynamic_cast<CWalkFrm&>(*ZuCWinApp::Get().ActiveFrame());
    }

    // Returns while the walk is still running, for tests that stop it or look at it meanwhile.
    void Start(const QString& oid)
    {
        Type(*frame, "oidBox", oid);
        Trigger(*frame, "Start");
    }

    /// Gives the status with which the work in hand ends.
    QString Outcome(std::chrono::milliseconds limit = std::chrono::seconds(30))
    {
        // After the limit the failure is recorded and the status of that moment is returned all
        // the same. Waiting for idle works only because a command has left the idle state by the
        // time Trigger returns; otherwise the status of the work before would be read.
        EXPECT_TRUE(WaitUntil([&] { return frame->Dialog().IsIdle(); }, limit));
        return Find<QLabel>(*frame, "status").text();
    }

    QString Walk(const QString& oid, std::chrono::milliseconds limit = std::chrono::seconds(30))
    {
        Start(oid);
        return Outcome(limit);
    }

    /// Opens the window and walks the three objects and as many made up after them as make `count`.
    void WalkMadeUpObjects(int count)
    {
        // The count includes the three real objects: with 60,000 the agent adds 59,997, named .3.1
        // to .3.59997, which sort after .3.0.
        agent.Misbehave(Fault::Endless, count);
        Open();
        EXPECT_EQ(Walk(Lab, std::chrono::minutes(2)), "Finished!");
    }

    QTreeView& List() { return Find<QTreeView>(*frame, "list"); }
    QTreeWidget& Tree() { return Find<QTreeWidget>(*frame, "tree"); }
    QTreeWidgetItem* TreeItem(const QString& oid) { return CMibTree::WalkOid(Tree().topLevelItem(0), oid); }
    QString Count() { return Find<QLabel>(*frame, "count").text(); }

    /// Gives the status with which the SET dialog is left.
    QString SetValue(const QString& value, const QString& oid = {})
    {
        QString status;
        // The handler runs inside the Trigger below and writes to the local status by reference,
        // so the text is there when Trigger returns. Without an oid the dialog keeps the object
        // that is selected in the window.
        OnNextDialog([&](QWidget& dialog) {
            if (!oid.isEmpty())
                Type(dialog, "oid", oid);
            Type(dialog, "value", value);
            Click(dialog, "Set Value");
            // The OID box is locked while a request is out, so its being enabled again marks the
            // end, whether the SET succeeded, failed or was refused before sending.
            EXPECT_TRUE(WaitUntil([&] { return Find<QLineEdit>(dialog, "oid").isEnabled(); }));
            status = Find<QLabel>(dialog, "status").text();
            Screenshot(dialog, "walk-set");
        });
        Trigger(*frame, "Set Value...");
        return status;
    }

    QString WithMibFile(const QString& command, const QString& name)
    {
        OnNextDialog([&](QWidget& dialog) {
            Find<QLineEdit>(dialog, "name").setText(name);
            Click(dialog, "OK");
        });
        Trigger(*frame, command);
        return Outcome();
    }

    ScriptedAgent agent;
    // Built from the agent's port, so it must be declared after the agent; it is then also
    // destroyed before it.
    RunningConsole console{agent.Port()};
    CWalkProfile profile;
    CWalkFrm* frame = nullptr;
};

void WriteSystemMib(const QString& path)
{
    LTreeNode root(ItemKind::CompiledMib, "Tiny");
    // Moves one level down with each label, so the chain spells 1.3.6.1.2.1.1 and the object added
    // after the loop becomes 1.3.6.1.2.1.1.4.
    LTreeNode* node = &root;
    for (const auto& [label, subId] :
         {std::pair{"iso", 1}, {"org", 3}, {"dod", 6}, {"internet", 1}, {"mgmt", 2}, {"mib-2", 1}, {"system", 1}})
        node = &node->AddChild(ItemKind::Folder, {}, std::make_shared<CMibNode>(label, subId));
    node->AddChild(ItemKind::MibObject, {},
                   std::make_shared<CMibNode>("sysContact", 4, MibType::OctetString, MibAccess::ReadWrite));
    ASSERT_TRUE(WriteCompiledMib(root, path));
}

} // namespace

TEST_F(WalkWindow, WalksIdentifiesSetsAndSavesAgainstSnmpd)
{
    const Snmpd snmpd({Snmpd::User("ann", "SHA authsecret AES privsecret"), "sysDescr Lab router", "sysName lab"});
    // The console was built with the scripted agent's port. Both the setting and ApplySettings
    // have to come before the walk for it to reach snmpd instead.
    Settings::AgentPort.Set(snmpd.Port());
    console.ApplySettings();
    WriteSystemMib(CombinePath(GetCompiledDir(), "Tiny.mic"));
    // Opened ahead of the walk window so that its MIB tree can later show whether a file saved by
    // the walk is listed there.
    CPadFrame& editor = CPadFrame::ShowEditor();
    profile.m_version = SnmpVersion::V3;
    profile.m_community.clear();
    profile.m_v3 = {"ann", AuthProtocol::Sha1, "authsecret", PrivProtocol::Aes128, "privsecret"};
    Open();

    // The blank in front and the name in brackets are not part of the OID; the walk has to strip
    // both.
    EXPECT_EQ(Walk(" 1.3.6.1.2.1.1 (system)"), "Finished!");
    QStringList expected;
    // Net-SNMP's own tool gives the expected OIDs. With -On a line reads like ".1.3.6.1.2.1.1.5.0
    // = STRING: lab"; the part before the first blank, less its leading dot, is the OID as the
    // list shows it.
    for (const QString& line : RunSnmpTool("snmpwalk", {"-v2c", "-cpublic", "-On", snmpd.Target(), "1.3.6.1.2.1.1"})
                                   .split('\n', Qt::SkipEmptyParts))
        expected << line.section(' ', 0, 0).mid(1);
    QStringList walked;
    for (const QStringList& row : Rows(List()))
        walked << row[0];
    EXPECT_EQ(walked, expected);
    EXPECT_EQ(Count(), QString::number(expected.size()));
    Screenshot(*frame, "walk-list");

    Trigger(*frame, "Tree");
    EXPECT_EQ(Outcome(), "Finished!");
    EXPECT_EQ(Tree().topLevelItem(0)->text(0), "Walk results for Lab (127.0.0.1)");
    // A MIB that cannot be read must leave the tree as it was, since the next line identifies the
    // same tree with a good one.
    EXPECT_EQ(WithMibFile("Identify Tree MIB Nodes...", "Missing"), "Failed! The compiled MIB could not be read.");
    EXPECT_EQ(WithMibFile("Identify Tree MIB Nodes...", "Tiny"), "Finished!");
    EXPECT_EQ(TreeItem("1.3.6.1.2.1.1.4")->text(0), "4 - sysContact");
    EXPECT_TRUE(TreeItem("1.3.6.1.2.1.1")->isExpanded());

    Tree().setCurrentItem(TreeItem("1.3.6.1.2.1.1.4.0"));
    EXPECT_EQ(SetValue("Night shift"), "Done.");
    EXPECT_EQ(Find<QLineEdit>(*frame, "value").text(), "Night shift");
    // Read back with a separate tool, so the check does not rest on what the window says about its
    // own SET.
    EXPECT_TRUE(
        RunSnmpTool("snmpget", {"-v2c", "-cpublic", snmpd.Target(), "1.3.6.1.2.1.1.4.0"}).contains("Night shift"));
    Screenshot(*frame, "walk-tree");

    WithMibFile("Save to Disk...", "walk1");
    EXPECT_EQ(editor.GetMibTree().findItems("walk1", Qt::MatchExactly).size(), 1);
    const auto saved = ReadCompiledMib(CombinePath(GetCompiledDir(), "walk1.mic"));
    ASSERT_TRUE(saved);
    // A std::function and not auto, because the lambda calls itself for the children. The walked
    // value is kept in the object's description, so finding the new text there shows that the SET
    // reached the tree before it was saved.
    const std::function<bool(const LTreeNode&)> holdsValue = [&](const LTreeNode& node) {
        const auto* object = node.Data<CMibNode>();
        return (object && object->m_description == "Walk value=Night shift") ||
               std::ranges::any_of(node.m_children, [&](const auto& child) { return holdsValue(*child); });
    };
    EXPECT_TRUE(holdsValue(*saved));
    EXPECT_EQ(Prompted().TakeMessages(), QStringList());
}

TEST_F(WalkWindow, SavesPrintsAndClearsTheList)
{
    // The line break inside the value must come out as the four characters \r\n, or the row would
    // spill over two lines of the saved file.
    agent.Set(Lab + ".2.0", AsnAny::OctetString("one line\r\n"));
    // In SNMPv1 an agent reports the end of its objects as the error noSuchName, which has to
    // count here as a normal end and not as a failure.
    profile.m_version = SnmpVersion::V1;
    Open();
    EXPECT_EQ(Walk(Lab), "Finished!");

    // The name is chosen without an extension; the file is expected under walk.txt.
    Prompted().ChooseNext({ScratchPath("walk")});
    Trigger(*frame, "Save to Disk...");
    EXPECT_EQ(Outcome(), "Finished!");
    EXPECT_EQ(ReadFile(ScratchPath("walk.txt")),
              "Walk results for Lab (127.0.0.1), initial OID=1.3.6.1.4.1.32473, total of 3 walked MIB objects:\r\n"
              "1.3.6.1.4.1.32473.1.0\tInteger\t1\r\n1.3.6.1.4.1.32473.2.0\tOctetStr\tone line\\r\\n\r\n"
              "1.3.6.1.4.1.32473.3.0\tInteger\t3\r\n");
    // The walk.txt saved above is a plain file, so a path that treats it as a directory cannot be
    // opened. This depends on the first save having worked.
    const QString impossible = ScratchPath("walk.txt/walk.txt");
    Prompted().ChooseNext({impossible});
    Trigger(*frame, "Save to Disk...");
    EXPECT_EQ(Outcome(), "Finished!");
    EXPECT_EQ(Prompted().TakeMessages(),
              QStringList{"Failed to open the file for writing:\n" + impossible + "\n\nReason: Not a directory."});

    Prompted().printToFile = ScratchPath("walk.pdf");
    Trigger(*frame, "Print Results...");
    EXPECT_TRUE(ReadFile(ScratchPath("walk.pdf")).startsWith("%PDF"));

    Trigger(*frame, "Clear");
    EXPECT_EQ(Outcome(), "Cleared");
    EXPECT_EQ(Count(), "-  -  -");
}

TEST_F(WalkWindow, ShowsOctetsByTheSyntaxOfTheirObjectsAndMalformedValuesWithTheirBytes)
{
    // The display of octets depends on the syntax in the loaded MIBs, so walking before the
    // preload has ended could show them differently.
    ASSERT_TRUE(WaitUntil([] { return !IsPreLoadingMicFiles(); }));
    // The rows stand in ascending OID order, the order in which a walk returns them, so they can
    // be compared with the list as they are. "ABCDEF" is printable and yet expected in hex because
    // of its object's syntax, and five 0xFF bytes are more than a Counter32 can hold.
    const struct {
        const char* oid;
        AsnAny value;
        QString text;
    } rows[] = {
        {"1.3.6.1.2.1.1.1.0", AsnAny::OctetString("Lab router\n"), "Lab router\\n"},
        {"1.3.6.1.2.1.2.2.1.6.3", AsnAny::OctetString("ABCDEF"), "0x41 42 43 44 45 46"},
        {"1.3.6.1.2.1.2.2.1.10.3", AsnAny::Octets(AsnType::Counter32, "\xFF\xFF\xFF\xFF\xFF"),
         "Malformed: 0xFF FF FF FF FF"},
        {"1.3.6.1.2.1.4.22.1.2.3.10.0.0.1", AsnAny::OctetString("\x44\x37\xE6\x86\x96\x0D"), "0x44 37 E6 86 96 0D"},
    };
    QString saved;
    for (const auto& [oid, value, text] : rows) {
        agent.Set(oid, value);
        saved += QString("%1\t%2\t%3\r\n").arg(oid, CSnmp::ValueTypeToString(value.Type()), text);
    }
    Open();
    EXPECT_EQ(Walk("1.3.6.1.2.1"), "Finished!");

    QList<QStringList> shown;
    for (const auto& [oid, value, text] : rows)
        shown << QStringList{oid, CSnmp::ValueTypeToString(value.Type()), text};
    EXPECT_EQ(Rows(List()), shown);
    Screenshot(*frame, "walk-syntax");

    Prompted().ChooseNext({ScratchPath("walk")});
    Trigger(*frame, "Save to Disk...");
    EXPECT_EQ(Outcome(), "Finished!");
    // Only the end is compared, since a heading line comes first.
    EXPECT_TRUE(ReadFile(ScratchPath("walk.txt")).endsWith(saved.toUtf8()));
    CopyListToClipboard(List());
    // The clipboard has plain \n line ends. Removing every \r is harmless, as line breaks within
    // values are already written out as a backslash and a letter.
    EXPECT_TRUE(QGuiApplication::clipboard()->text().endsWith(QString(saved).remove('\r')));

    Trigger(*frame, "Tree");
    EXPECT_EQ(Outcome(), "Finished!");
    for (const auto& [oid, value, text] : rows) {
        Tree().setCurrentItem(TreeItem(oid));
        EXPECT_EQ(Find<QLineEdit>(*frame, "value").text(), text);
    }
}

TEST_F(WalkWindow, AMisbehavingAgentEndsTheWalkWithItsRowsKept)
{
    Settings::SnmpTimeout.Set(1);
    // One retry makes two tries for each request, which is where the "2 with a wrong request id"
    // below comes from.
    Settings::SnmpRetries.Set(1);
    Open();
    const struct {
        const char* name;
        // Changes the reply in place and returns whether it is sent at all. The lambdas use the
        // comma operator to do both in one return: change a field, then yield true.
        std::function<bool(SNMP_PACKET&)> spoil;
        QString status;
    } cases[] = {
        {"a repeated OID", [](SNMP_PACKET& reply) { return reply.bindings[0].name = Oid(Lab + ".1.0"), true; },
         "Failed! The device repeated the OID " + Lab + ".1.0."},
        {"no object", [](SNMP_PACKET& reply) { return reply.bindings.clear(), true; },
         "Failed! The device answered without an object."},
        {"genErr", [](SNMP_PACKET& reply) { return reply.errorStatus = SnmpError::GenErr, true; },
         "Failed! The device answered genErr at index 0 (unknown)."},
        // Only SNMPv1 says so that nothing follows.
        {"noSuchName",
         [](SNMP_PACKET& reply) { return reply.errorStatus = SnmpError::NoSuchName, reply.errorIndex = 1, true; },
         "Failed! The device answered noSuchName at index 1 (" + Lab + ".3.0)."},
        {"noSuchName at an index that names no binding",
         [](SNMP_PACKET& reply) { return reply.errorStatus = SnmpError::NoSuchName, reply.errorIndex = 99, true; },
         "Failed! The device answered noSuchName at index 99 (unknown)."},
        {"noSuchObject",
         [](SNMP_PACKET& reply) { return reply.bindings[0].value = AsnAny::Empty(AsnType::NoSuchObject), true; },
         "Failed! The device answered the GETNEXT after " + Lab + ".2.0 with noSuchObject."},
        {"noSuchInstance",
         [](SNMP_PACKET& reply) { return reply.bindings[0].value = AsnAny::Empty(AsnType::NoSuchInstance), true; },
         "Failed! The device answered the GETNEXT after " + Lab + ".2.0 with noSuchInstance."},
        {"no reply", [](SNMP_PACKET&) { return false; }, "Timed Out!"},
        {"a wrong request id", [](SNMP_PACKET& reply) { return ++reply.requestId, true; },
         "Timed Out! Replies arrived that could not be used: 2 with a wrong request id."},
    };
    for (const auto& [name, spoil, status] : cases) {
        SCOPED_TRACE(name);
        // Only the reply that carries .3.0 is spoiled, so .1.0 and .2.0 have arrived in each case
        // and the count must stay at 2. The function is copied into the interceptor, which
        // therefore does not depend on the loop's variables.
        agent.Intercept(
            [spoil](SNMP_PACKET& reply) { return reply.bindings[0].name != Oid(Lab + ".3.0") || spoil(reply); });
        EXPECT_EQ(Walk(Lab), status);
        EXPECT_EQ(Count(), "2");
    }
    EXPECT_TRUE(console.WaitForEvent("SNMP WALK: Request to \"127.0.0.1\" timed out."));
    EXPECT_TRUE(console.WaitForEvent(
        "SNMP WALK: Request to \"127.0.0.1\" timed out. Replies arrived that could not be used: 2 with a wrong "
        "request id."));
}

TEST_F(WalkWindow, KeepsEveryObjectOfAWalkOfHundredsOfThousands)
{
    SKIP_WHERE_ROUND_TRIPS_ARE_SLOW();
    constexpr int Objects = 300'000;
    WalkMadeUpObjects(Objects);
    EXPECT_EQ(Count(), QString::number(Objects));
    const QAbstractItemModel& rows = *List().model();
    ASSERT_EQ(rows.rowCount(), Objects);
    EXPECT_EQ(RowToText(rows, 1), Lab + ".2.0\tInteger\t2\n");
    // With 300,000 objects the last row is .3.299997: three real objects come first, and the
    // made-up ones count from 1.
    EXPECT_EQ(RowToText(rows, Objects - 1), Lab + QString(".3.%1\tInteger\t1\n").arg(Objects - 3));
}

TEST_F(WalkWindow, SavesAndCopiesALongListWhileTheConsoleAnswersAndMayCancelEither)
{
    SKIP_WHERE_ROUND_TRIPS_ARE_SLOW();
    constexpr int Objects = 60'000;
    WalkMadeUpObjects(Objects);
    QClipboard& clipboard = *QApplication::clipboard();
    clipboard.setText("before");

    // Each job is cancelled at once, as soon as the command returns; the interface thread ran in between.
    const auto cancelled = [&](const QString& command) {
        bool busyMeanwhile = false;
        // Queued before the command, this fires only when the event loop runs. It therefore sees a
        // busy window only if the interface thread was let in while the job was under way.
        QTimer::singleShot(0, frame, [&] { busyMeanwhile = !frame->Dialog().IsIdle(); });
        Trigger(*frame, command);
        EXPECT_TRUE(Find<QLabel>(*frame, "status").text().contains(": 0%"));
        Click(*frame, "Cancel");
        // A cancelled job gives the window back the status of the walk, not one of its own.
        EXPECT_EQ(Outcome(), "Finished!");
        return busyMeanwhile;
    };
    const QString path = ScratchPath("list.txt");
    WriteFile(path, "what was there");
    Prompted().ChooseNext({path});
    EXPECT_TRUE(cancelled("Save to Disk..."));
    EXPECT_EQ(ReadFile(path), "what was there");
    // Hidden files are listed too, so that a temporary file left behind by the cancelled save
    // would show up.
    EXPECT_EQ(QDir(ScratchPath()).entryList(QDir::Files | QDir::Hidden), QStringList{"list.txt"});
    EXPECT_TRUE(cancelled("Copy All"));
    EXPECT_EQ(clipboard.text(), "before");

    Prompted().ChooseNext({path});
    Trigger(*frame, "Save to Disk...");
    EXPECT_EQ(Outcome(), "Finished!");
    EXPECT_FALSE(Find<QPushButton>(*frame, "cancel").isVisible());
    const QList<QByteArray> lines = ReadFile(path).split('\n');
    // One heading, 60,000 rows and the empty piece after the last line break make 60,002.
    // Splitting at \n leaves the \r at the end of each line, as the comparisons below expect.
    ASSERT_EQ(lines.size(), Objects + 2);
    EXPECT_EQ(lines.front(), "Walk results for Lab (127.0.0.1), initial OID=" + Lab.toUtf8() +
                                 ", total of 60000 walked MIB objects:\r");
    EXPECT_EQ(lines[1], Lab.toUtf8() + ".1.0\tInteger\t1\r");
    EXPECT_EQ(lines[Objects],
              Lab.toUtf8() + QByteArray(".3.%1\tInteger\t1\r").replace("%1", QByteArray::number(Objects - 3)));
    EXPECT_EQ(lines.back(), "");

    Trigger(*frame, "Copy All");
    EXPECT_EQ(Outcome(), "Finished!");
    const QStringList copied = clipboard.text().split('\n');
    // The same sum as for the file: the column titles, the rows and the empty piece at the end.
    ASSERT_EQ(copied.size(), Objects + 2);
    EXPECT_EQ(copied.front(), "OID\tType\tValue");
    EXPECT_EQ(copied[2], Lab + ".2.0\tInteger\t2");
    EXPECT_EQ(Prompted().TakeMessages(), QStringList());
}

/// Counts the paints of the widgets watched.
class PaintCounter : public QObject {
public:
    explicit PaintCounter(std::initializer_list<QWidget*> widgets)
    {
        for (QWidget* widget : widgets)
            widget->installEventFilter(this);
    }

    // Reading a widget that has not been painted yields 0, as operator[] creates the missing
    // entry.
    std::map<const QObject*, int> paints;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints[watched];
        // Returning false passes the event on, so the widgets watched paint as usual.
        return false;
    }
};

TEST_F(WalkWindow, AtADevicesPaceTheWindowWakesOnceASecondAndNotAtAllWhileNothingComes)
{
    constexpr int Pace = 250;
    constexpr int Objects = 3 * Pace;
    for (int i = 4; i <= Objects; ++i)
        agent.Set(Lab + QString(".%1.0").arg(i), AsnAny::Integer(i));
    agent.SetPace(Pace);
    agent.Misbehave(Fault::Delay);
    // Longer than the 2.3 seconds for which the first reply is held back below, so that no retry
    // or timeout disturbs the counts.
    Settings::SnmpTimeout.Set(10);
    Open();
    // An item view paints on its viewport, so a filter on the view itself would miss the rows
    // being drawn.
    QWidget& list = *Find<QTreeView>(*frame, "list").viewport();
    QWidget& bar = Find<QWidget>(*frame, "activity");
    Start(Lab);
    ASSERT_TRUE(WaitUntil([&] { return agent.RequestCount() == 1; }));
    QTest::qWait(300); // The window shows that the walk started.

    int changes = 0;
    QObject::connect(&frame->Dialog(), &CWalkStatusDlg::StateChanged, &list, [&] { ++changes; });
    // Installed only after the window has settled, so that the paints of the walk's start are not
    // counted.
    const auto counter = std::make_unique<PaintCounter>(std::initializer_list<QWidget*>{&list, &bar});
    QTest::qWait(2000); // The device takes its time with the first reply.
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(counter->paints[&list], 0);
    EXPECT_LE(counter->paints[&bar], 2);

    counter->paints.clear();
    QElapsedTimer walking;
    walking.start();
    agent.ReleaseDelayed();
    EXPECT_EQ(Outcome(), "Finished!");
    EXPECT_EQ(Count(), QString::number(Objects));
    // A batch of rows a second, and the bar takes its step in the same paint; either may be painted once more as the
    // walk ends, or as the count grows wider and moves the bar.
    const int seconds = int(walking.elapsed() / 1000) + 1;
    EXPECT_LE(counter->paints[&list], seconds + 2);
    EXPECT_LE(counter->paints[&bar], seconds + 2);
}

TEST_F(WalkWindow, EndsAWalkWhoseRowsNeverEndAtTheRowLimit)
{
    SKIP_WHERE_ROUND_TRIPS_ARE_SLOW();
    SKIP_WALKS_TO_THE_ROW_LIMIT();
    agent.Misbehave(Fault::Endless, std::numeric_limits<int>::max());
    Open();
    Start(Lab);
    const QString status = QString("Stopped at %1 rows, the most that a walk takes.").arg(MaxWalkRows);
    EXPECT_EQ(Outcome(std::chrono::minutes(10)), status);
    EXPECT_EQ(Count(), QString::number(MaxWalkRows));
    const QAbstractItemModel& rows = *List().model();
    // The limit counts the three real objects as well, so the last made-up one is numbered three
    // below it.
    EXPECT_EQ(rows.index(MaxWalkRows - 1, 0).data(), Lab + QString(".3.%1").arg(MaxWalkRows - 3));
    EXPECT_TRUE(console.WaitForEvent("SNMP WALK: Request to \"127.0.0.1\": " + status +
                                     " The device's replies did not come to an end."));
    Screenshot(*frame, "walk-row-limit");
}

TEST_F(WalkWindow, TheReplyToAStoppedWalkDoesNotReachTheNext)
{
    Open();
    // Both replies are held back: the one to the walk that is stopped and the first one of the
    // walk after it.
    agent.Misbehave(Fault::Delay, 2);
    Start(Lab + ".1");
    EXPECT_FALSE(Find<QComboBox>(*frame, "deviceBox").isEnabled());
    Trigger(*frame, "Stop");
    EXPECT_EQ(Outcome(), "Stopped!");

    Start(Lab + ".2");
    // The second walk must have its own request out before anything is released; only then does
    // the old reply arrive while a new one is awaited. Had it been accepted, .1.0 would appear in
    // the list.
    ASSERT_TRUE(WaitUntil([&] { return agent.RequestCount() >= 2; }));
    agent.ReleaseDelayed();
    EXPECT_EQ(Outcome(), "Finished!");
    EXPECT_EQ(Rows(List()), (QList<QStringList>{{Lab + ".2.0", "Integer", "2"}}));
    // The stopped walk is remembered as well, and the OIDs are stored in the order in which they
    // were walked.
    EXPECT_EQ(RegistryKey::Tarvenor("MIB").GetString("WalkedOids"), Lab + ".1|" + Lab + ".2");
}

TEST_F(WalkWindow, StopIsOfferedOnlyWhileAWalkRunsAndNeverLooksPressed)
{
    Open();
    const auto states = [&] { return StartAndStopLook(*frame); };
    // The look is the same before and after the walk. While it runs the first and third flags
    // change, and the middle one stays false throughout.
    EXPECT_EQ(states(), std::tuple(false, false, false));

    // Holding back the first reply keeps the walk running until it is stopped.
    agent.Misbehave(Fault::Delay, 1);
    Start(Lab + ".1");
    EXPECT_EQ(states(), std::tuple(true, false, true));
    Screenshot(*frame, "walk-running");
    Trigger(*frame, "Stop");
    EXPECT_EQ(Outcome(), "Stopped!");
    EXPECT_EQ(states(), std::tuple(false, false, false));
}

TEST_F(WalkWindow, IgnoresTheConsolesCommandsWhileItsTreeIsBuilt)
{
    Open();
    EXPECT_EQ(Walk(Lab), "Finished!");
    frame->OnWalkBtn17();
    // The handlers are called directly because Trigger throws for a command that is not available.
    // They run while the build is still in hand; had OnClear taken effect, for one, the count
    // would no longer be 3.
    for (const auto command : {&CWalkFrm::OnWalkBtn0, &CWalkFrm::OnClear, &CWalkFrm::OnWalkBtn13, &CWalkFrm::OnWalkBtn5,
                               &CWalkFrm::OnWalkBtn12, &CWalkFrm::OnWalkBtn18, &CWalkFrm::OnWalkSave})
        std::invoke(command, frame);
    EXPECT_EQ(Outcome(), "Finished!");
    EXPECT_EQ(Count(), "3");
    EXPECT_TRUE(Tree().isVisible());
}

TEST_F(WalkWindow, ShowsPropertiesAndSetsAValueFromTheTreesMenu)
{
    Open();
    EXPECT_EQ(Walk(Lab), "Finished!");
    Trigger(*frame, "Tree");
    EXPECT_EQ(Outcome(), "Finished!");
    const auto choose = [&](const QString& entry) {
        // An item out of view has an empty rectangle, and the menu would then be asked for at the
        // wrong place.
        Tree().scrollToItem(TreeItem(Lab + ".2.0"));
        // The choice is queued first, because the signal below does not return until the menu is
        // closed.
        ChooseFromNextMenu(entry);
        emit Tree().customContextMenuRequested(Tree().visualItemRect(TreeItem(Lab + ".2.0")).center());
    };

    OnNextDialog([](QWidget& sheet) { EXPECT_EQ(Find<QLineEdit>(sheet, "oid").text(), Lab + ".2.0"); });
    choose("MIB Object Properties");
    OnNextDialog([&](QWidget& dialog) {
        Type(dialog, "value", "8");
        Click(dialog, "Set Value");
        EXPECT_TRUE(WaitUntil([&] { return Find<QLabel>(dialog, "status").text() == "Done."; }));
    });
    choose("Set MIB Object Value");
    EXPECT_EQ(Rows(List()).value(1).value(2), "8");
    // The SET has to reach both views: the row of the list above and the node behind the tree
    // item.
    EXPECT_EQ(CMibTree::Data<CMibNode>(TreeItem(Lab + ".2.0"))->m_description.ToString(), "Walk value=8");
}

TEST_F(WalkWindow, ShowsThePropertiesOfObjectsAndTrapsButNotOfTheRoot)
{
    Open();
    EXPECT_EQ(Walk(Lab), "Finished!");
    Trigger(*frame, "Tree");
    EXPECT_EQ(Outcome(), "Finished!");
    auto trap = std::make_shared<CTrapNode>();
    trap->m_name = "labAlarm";
    trap->m_specific = 5;
    // A walk yields objects only, so the trap is put into the tree by hand. The parent item takes
    // ownership of it, so it is not deleted here.
    QTreeWidgetItem* trapItem = new CMibTreeItem(ItemKind::Trap, trap->Format(), trap);
    TreeItem(Lab)->addChild(trapItem);
    const auto pressF2 = [&](QTreeWidgetItem* item) {
        Tree().setCurrentItem(item);
        QTest::keyClick(&Tree(), Qt::Key_F2);
    };

    OnNextDialog([](QWidget& sheet) { EXPECT_EQ(Find<QLineEdit>(sheet, "oid").text(), Lab); });
    pressF2(TreeItem(Lab));
    for (const auto& open : std::initializer_list<std::function<void()>>{
             [&] { pressF2(trapItem); },
             [&] {
                 ChooseFromNextMenu("MIB Object Properties");
                 emit Tree().customContextMenuRequested(Tree().visualItemRect(trapItem).center());
             }}) {
        OnNextDialog([](QWidget& sheet) {
            EXPECT_EQ(sheet.windowTitle(), "Trap Properties");
            EXPECT_EQ(Find<QLineEdit>(sheet, "name").text(), "labAlarm");
            Screenshot(sheet, "walk-trap-properties");
        });
        open();
    }
    // No handler is queued here: pressing the key on the root must open neither a sheet nor a
    // message.
    pressF2(Tree().topLevelItem(0));
    EXPECT_EQ(Prompted().TakeMessages(), QStringList());
}

TEST_F(WalkWindow, KeepsItsColumnWidthsOnlyAsAWholeRow)
{
    // Three stored widths are taken over. With only two, none is used and the defaults 290 and 80
    // return, not a mixture of both.
    for (const auto& [stored, kept] : {std::pair{"120;60;400", "120;60;"}, {"120;60", "290;80;"}}) {
        RegistryKey::Tarvenor("MIB").SetString("WalkProfileColumns", stored);
        Open();
        delete frame;
        // The last width may be any number; just the first two are fixed.
        EXPECT_THAT(RegistryKey::Tarvenor("MIB").GetString("WalkProfileColumns").toStdString(),
                    testing::MatchesRegex(std::string(kept) + "[0-9]+"));
    }
}

TEST_F(WalkWindow, EndsAtTheRmonLimit)
{
    // Five RMON objects against a limit of 3. Without the limit the walk would go on to the three
    // Lab objects and count 8.
    for (int i = 1; i <= 5; ++i)
        agent.Set(QString("1.3.6.1.2.1.16.%1").arg(i), AsnAny::Counter32(i));
    Settings::MaxRmonObjects.Set(3);
    Open();
    EXPECT_EQ(Walk("1."), "Finished!");
    EXPECT_EQ(Count(), "3");
    EXPECT_EQ(Prompted().TakeMessages(),
              QStringList{"WALK terminated! A maximum allowed number (3) of RMON objects has been received."});
}

TEST_F(WalkWindow, SendsNothingWithoutADeviceASoundOidAndASoundAddress)
{
    profile.m_address = "router";
    ASSERT_TRUE(CWalkProfile::File().SaveProfileToFile(profile, "Lab"));
    // Open is not used, because it would store a chosen profile. Here none is chosen, so the first
    // walks bring up the list of devices.
    Trigger(console.Window(), "SNMP MIB Walker");
    frame = &dynamic_cast<CWalkFrm&>(*ZuCWinApp::Get().ActiveFrame());
    OnNextDialog([](QWidget& list) { Click(list, "Cancel"); });
    EXPECT_EQ(Walk(Lab), "Idle");
    OnNextDialog([](QWidget& list) { Click(list, "OK"); });
    EXPECT_EQ(Walk(Lab), "Idle");
    EXPECT_EQ(Prompted().TakeMessages(), QStringList{"Invalid network device address: router"});

    // A device is chosen by now, though its address is still unsound. The OID is checked before
    // the address, so the message about the OID is the only one.
    for (const char* oid : {"", "1.3.6.x", "1..3"}) {
        EXPECT_EQ(Walk(oid), "Idle");
        EXPECT_EQ(Prompted().TakeMessages(), QStringList{"Wrong syntax! Please specify correct OID."}) << oid;
    }
    EXPECT_EQ(Walk("3.6.1"), "Idle");
    EXPECT_EQ(Prompted().TakeMessages(), QStringList{"Valid OID must begin with \"1.\"\nPlease specify correct OID."});
    EXPECT_EQ(agent.RequestCount(), 0);
}

TEST_F(WalkWindow, SetsOnTheWalkedDeviceAndRefusesWhatCannotBeSet)
{
    Open();
    EXPECT_EQ(Walk(Lab), "Finished!");
    // The profile is saved under a second name with another address. Choosing it changes the
    // device box, but a SET must still go to the device whose objects are in the list, as the
    // agent's value and the last message show.
    profile.m_address = "127.0.0.2";
    ASSERT_TRUE(CWalkProfile::File().SaveProfileToFile(profile, "Another"));
    OnNextDialog([](QWidget& list) { Click(list, "OK"); });
    Trigger(*frame, "Settings");
    EXPECT_EQ(Find<QComboBox>(*frame, "deviceBox").currentText(), "Another (127.0.0.2)");

    List().setCurrentIndex(List().model()->index(1, 0));
    // Refused before anything is sent, so the status stays empty and the reason comes as a
    // message.
    EXPECT_EQ(SetValue("seven"), "");
    EXPECT_EQ(SetValue("7", Lab + ".9.0"), "Failed!");
    EXPECT_EQ(Prompted().TakeMessages(),
              QStringList({"The value is not a valid Integer.", "notWritable at index 1 (" + Lab + ".9.0)"}));
    EXPECT_EQ(SetValue("7"), "Done.");
    EXPECT_EQ(agent.Get(Lab + ".2.0"), AsnAny::Integer(7));

    agent.Intercept([](SNMP_PACKET& reply) { return reply.bindings[0].name = Oid(Lab + ".1.0"), true; });
    EXPECT_EQ(SetValue("8"), "Done.");
    EXPECT_EQ(Prompted().TakeMessages(),
              QStringList{"Returned OID is different from the initial OID: " + Lab + ".1.0"});
    // The reply named .1.0 while .2.0 was being set, so neither row may take the new value: .1.0
    // stays 1 and .2.0 stays 7.
    EXPECT_EQ(Rows(List()).mid(0, 2),
              (QList<QStringList>{{Lab + ".1.0", "Integer", "1"}, {Lab + ".2.0", "Integer", "7"}}));

    Settings::SnmpTimeout.Set(1);
    // Without retries the dropped request is given up after a single timeout of one second.
    Settings::SnmpRetries.Set(0);
    agent.Misbehave(Fault::Drop);
    EXPECT_EQ(SetValue("9"), "Timed out.");
    EXPECT_EQ(Prompted().TakeMessages(), QStringList{"SNMP WALK: SET request to \"127.0.0.1\" timed out."});
}

TEST_F(WalkWindow, NamesVendorsAndMayBeClosedWhileItsTreeIsBuilt)
{
    const QByteArray record = QByteArray("2      Example (Labs) Co., Ltd.").leftJustified(100, '\0');
    // The record is 100 bytes long and lies behind 200 zero bytes, which is the place of number 2
    // when records are counted from 0. The file has to be there before the tree is built.
    WriteFile(CombinePath(ZuCWinApp::GetDefSnmpPath(), "enterprise-numbers.dat"), QByteArray(200, '\0') + record);
    agent.Set("1.3.6.1.4.1.2.1.0", AsnAny::Integer(1));
    Open();
    EXPECT_EQ(Walk("1.3.6.1.4.1"), "Finished!");
    Trigger(*frame, "Tree");
    // Clear is not available while the tree is being built, and Trigger reports that by throwing.
    EXPECT_THROW(Trigger(*frame, "Clear"), std::exception);
    EXPECT_EQ(Outcome(), "Finished!");
    // The blank, the brackets and the company form "Co., Ltd." are dropped from the vendor's name.
    EXPECT_EQ(TreeItem("1.3.6.1.4.1.2")->text(0), "2 - ExampleLabs");

    EXPECT_EQ(Walk(Lab), "Finished!");
    EXPECT_TRUE(List().isVisible());
    Trigger(*frame, "Tree");
    // The build is still under way here. Delivering the events afterwards gives anything it has
    // left in the queue the chance to arrive, which must not touch the deleted frame.
    delete frame;
    DeliverEvents();
}
