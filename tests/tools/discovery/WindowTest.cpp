/*
 * Runs the discovery window against scripted agents on loopback addresses. A test adds agents,
 * saves a profile and opens the window through Open, triggers commands, and waits for a label to
 * show the state it needs. The worker threads report through the event loop, so results appear
 * only while events are delivered, which WaitUntil does. Closing and reopening the window shows
 * what reached the files.
 */
#include "core/DiscoverySettings.h"
#include "support/ScriptedAgent.h"
#include "support/TestEnvironment.h"
#include "support/Waiting.h"
#include "support/Widgets.h"
#include "tools/discovery/DiscSnmpDevDlg.h"
#include "tools/discovery/DiscoveryFiles.h"

#include <zusnmp/DiscSnmpDevFrm.h>

#include <QFile>
#include <QLabel>
#include <QTreeWidget>

#include <gmock/gmock.h>

#include <list>

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

namespace {

constexpr auto IfNumber = "1.3.6.1.2.1.2.1.0";

// Host(1) is 127.0.1.1. Numbers up to 255 stay within 127.0.1.x.
constexpr quint32 Host(quint32 number)
{
    return 0x7F000100 + number;
}

class DiscoveryWindow : public testing::Test {
protected:
    /// A silent address holds its worker for longer than any test waits, unless the test shortens the time-out.
    DiscoveryWindow() { DiscoverySettings::Timeout.Set(99); }

    // The first agent asks for port 0 and gets a free port; the later ones take the same port on
    // their own addresses, because the window knows a single AgentPort for the hosts it probes.
    ScriptedAgent& AddAgent(quint32 host)
    {
        const quint16 port = agents.empty() ? 0 : agents.front().Port();
        ScriptedAgent& agent = agents.emplace_back(SnmpEndpoint{Host(host), port});
        agent.Set("1.3.6.1.2.1.1.1.0", AsnAny::OctetString("An agent"));
        agent.Set("1.3.6.1.2.1.1.2.0", AsnAny::ObjectIdentifier(Oid("1.3.6.1.4.1.32473")));
        agent.Set("1.3.6.1.2.1.1.5.0", AsnAny::OctetString("host" + QByteArray::number(host)));
        agent.Set(IfNumber, AsnAny::Integer(2));
        Settings::AgentPort.Set(agent.Port());
        return agent;
    }

    void Open(const CIpRangeArray& ranges, SnmpVersion version = SnmpVersion::V2c)
    {
        ASSERT_TRUE(DiscoveryFiles::SaveProfile({ranges, {{"Public", version, "public"}}}));
        Reopen();
    }

    void Reopen()
    {
        // The old window must be gone before the new one is made, because it saves its devices
        // when it is destroyed. Assigning directly would let the new window load the file first.
        frame.reset();
        frame = std::make_unique<CDiscSnmpDevFrm>();
    }

    // For a second run this relies on Start replacing the old "Finished!" at once; otherwise the
    // wait would end before the run.
    void RunToEnd()
    {
        Trigger(*frame, "Start");
        ASSERT_TRUE(WaitUntil([this] { return Field("status") == "Finished!"; }));
    }

    QString Field(const QString& name) const { return Find<QLabel>(*frame, name).text(); }
    QTreeWidget& List() const { return Find<QTreeWidget>(*frame, "devices"); }

    QStringList Column(int column) const
    {
        QStringList cells;
        for (const QStringList& row : Rows(List()))
            cells << row[column];
        return cells;
    }

    /// The commands that can be chosen, a pressed one in brackets.
    QString Commands() const
    {
        QStringList commands;
        for (const QAction* action : Find<QWidget>(*frame, "frameToolBar").actions().first(4)) {
            if (action->isEnabled())
                commands << (action->isChecked() ? '[' + action->text() + ']' : action->text());
        }
        return commands.join(' ');
    }

    // A list, because AddAgent hands out references that must stay valid when more agents are
    // added. It is declared before the frame, so the window is destroyed while its agents still
    // exist.
    std::list<ScriptedAgent> agents;
    std::unique_ptr<CDiscSnmpDevFrm> frame;
};

TEST_F(DiscoveryWindow, DoesNotStartWithoutRangesOrCredentials)
{
    ASSERT_TRUE(DiscoveryFiles::SaveDevices({{Host(1), "kept"}}));
    Reopen();
    EXPECT_EQ(Field("status"), "");
    // With neither ranges nor credentials, the message is about the ranges. The second Start has a
    // range and so reaches the check of the credentials.
    Trigger(*frame, "Start");
    ASSERT_TRUE(DiscoveryFiles::SaveProfile({.ranges = {{Host(1), Host(1)}}}));
    Reopen();
    Trigger(*frame, "Start");
    EXPECT_THAT(Prompted().TakeMessages(), ElementsAre("Please configure IP address ranges for SNMP device discovery.",
                                                       "Please configure credentials for SNMP device discovery."));
    EXPECT_EQ(Field("status"), "Stopped!");
    EXPECT_EQ(Commands(), "Start Clear Settings");
    EXPECT_THAT(Column(1), ElementsAre("kept"));
}

TEST_F(DiscoveryWindow, AFullPoolSkipsNoAddressAndADeviceIsListedOnce)
{
    for (quint32 host = 1; host <= 12; ++host)
        AddAgent(host);
    DiscoverySettings::PoolSize.Set(2);
    // The third range overlaps both others but merges into the first only, which leaves 0 to 10
    // and 10 to 12, or 14 addresses. Host 0 is passed over as a network address, so 13 are tested,
    // and 13 of 14 is 92%. Host 10 is probed and found twice but has one row.
    Open({{Host(0), Host(5)}, {Host(10), Host(12)}, {Host(4), Host(10)}});
    for (int run = 0; run < 2; ++run) {
        RunToEnd();
        EXPECT_EQ(List().topLevelItemCount(), 12);
        EXPECT_EQ(Field("found"), "13");
        EXPECT_EQ(Field("tested"), "13 ( 92% )");
    }
    List().sortByColumn(0, Qt::DescendingOrder);
    EXPECT_THAT(Column(0).first(4), ElementsAre("127.0.1.12", "127.0.1.11", "127.0.1.10", "127.0.1.9"));

    Trigger(*frame, "Clear");
    EXPECT_EQ(Commands(), "Start Settings");
    Reopen();
    EXPECT_THAT(Rows(List()), IsEmpty());
}

TEST_F(DiscoveryWindow, TheInterfaceMarkAndTheDeviceItselfNeedRealAnswers)
{
    AddAgent(1);
    AddAgent(2).Remove(IfNumber);
    // The reply still carries a value for the interface count, but with an error status, so the
    // mark must be "No".
    AddAgent(3).Intercept([](SNMP_PACKET& reply) {
        if (reply.bindings[0].name == Oid(IfNumber))
            reply.errorStatus = SnmpError::GenErr;
        return true;
    });
    // Host 4 takes part in the run but must not be listed. Host 5, without an object identifier,
    // is listed with that cell empty.
    AddAgent(4).SetMaxBindings(1);
    AddAgent(5).Remove("1.3.6.1.2.1.1.2.0");
    const auto row = [](int host, const QString& oid, const QString& mark) {
        return QStringList{Ipv4ToString(Host(host)), QString("host%1").arg(host), oid, mark, "An agent"};
    };
    const QString oid = "1.3.6.1.4.1.32473";
    // SNMPv1 answers a missing object with an error for the whole request, SNMPv2c with a mark in
    // that one binding. Both must lead to the same rows.
    for (const SnmpVersion version : {SnmpVersion::V1, SnmpVersion::V2c}) {
        Open({{Host(1), Host(5)}}, version);
        RunToEnd();
        EXPECT_THAT(Rows(List()),
                    UnorderedElementsAre(row(1, oid, "Yes"), row(2, oid, "No"), row(3, oid, "No"), row(5, "", "Yes")));
    }
}

TEST_F(DiscoveryWindow, RepeatsAProbeAsOftenAsTheSettingsSay)
{
    AddAgent(1).Misbehave(ScriptedAgent::Fault::Drop);
    DiscoverySettings::Timeout.Set(1);
    DiscoverySettings::Attempts.Set(3);
    Open({{Host(1), Host(1)}});
    RunToEnd();
    EXPECT_THAT(Column(1), ElementsAre("host1"));
}

TEST_F(DiscoveryWindow, StopCutsTheWaitsShortAndKeepsWhatWasFound)
{
    AddAgent(1);
    const ScriptedAgent& beyondThePool = AddAgent(200);
    Open({{Host(1), Host(254)}});
    Trigger(*frame, "Start");
    ASSERT_TRUE(WaitUntil([this] { return Field("found") == "1"; }));
    // A second Start during a run must change nothing.
    Trigger(*frame, "Start");
    EXPECT_EQ(Commands(), "[Start] Stop");
    EXPECT_EQ(Field("status"), "Discovering...");
    EXPECT_THAT(DiscoveryFiles::LoadDevices().value(), IsEmpty());

    Trigger(*frame, "Stop");
    EXPECT_EQ(Field("status"), "Stopping...");
    ASSERT_TRUE(WaitUntil([this] { return Field("status") == "Stopped!"; }));
    // The silent addresses occupy the pool, so host 200 is still waiting its turn at the stop. A
    // stop that merely freed the workers would let them go on to it.
    EXPECT_EQ(beyondThePool.RequestCount(), 0);
    Reopen();
    EXPECT_THAT(Column(1), ElementsAre("host1"));
}

TEST_F(DiscoveryWindow, AStopRightAfterTheStartIsHonoured)
{
    AddAgent(200);
    Open({{Host(1), Host(254)}});
    // No events are delivered between the two commands. If the stop were lost, the workers would
    // sit in their 99-second waits and "Stopped!" would not come in time.
    for (int run = 0; run < 5; ++run) {
        Trigger(*frame, "Start");
        Trigger(*frame, "Stop");
        ASSERT_TRUE(WaitUntil([this] { return Field("status") == "Stopped!"; }));
    }
}

TEST_F(DiscoveryWindow, AWindowThatGoesSavesEvenWhatItHasNotShownYet)
{
    AddAgent(1);
    ScriptedAgent& silent = AddAgent(2);
    silent.Misbehave(ScriptedAgent::Fault::Drop);
    // With a single worker, a request at host 2 proves that host 1 has been dealt with, though the
    // list does not show it yet.
    DiscoverySettings::PoolSize.Set(1);
    Open({{Host(1), Host(254)}});
    Trigger(*frame, "Start");
    while (silent.RequestCount() == 0) // Without events, so that the first device stays on its way.
        std::this_thread::yield();
    EXPECT_THAT(Rows(List()), IsEmpty());
    Reopen();
    EXPECT_THAT(Column(1), ElementsAre("host1"));
}

TEST_F(DiscoveryWindow, ReportsFilesThatCannotBeReadOrWritten)
{
    ASSERT_TRUE(DiscoveryFiles::SaveDevices({{Host(1)}}));
    // The devices can still be read but not written, so they fail only when Clear saves; the
    // profile already fails at the reading.
    QFile::setPermissions(DiscoveryFiles::DevicesPath(), QFile::ReadOwner);
    WriteFile(DiscoveryFiles::ProfilePath(), "not a storage");
    Reopen();
    Trigger(*frame, "Clear");
    EXPECT_THAT(Prompted().TakeMessages(),
                ElementsAre("Unable to read the discovery profile:\n" + DiscoveryFiles::ProfilePath(),
                            "Unable to save the discovered devices:\n" + DiscoveryFiles::DevicesPath()));
}

} // namespace
