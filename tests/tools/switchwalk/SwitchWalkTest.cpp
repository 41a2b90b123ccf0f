/*
 * Walks a simulated switch with CWalkSwitch and checks the stations, the names, the result code
 * and the requests that the agent saw. A walk reads the VLANs, the interface names, and then the
 * forwarding and port tables, once with the plain community and once more for an active VLAN, with
 * "@" and its number added. In table mode the same object reads the columns of a chosen table
 * instead. SetUp connects device, engine and walk, and Walk runs one to its end. The last test
 * feeds a BridgeWalk by hand, without a network.
 */
#include "SimulatedSwitch.h"

#include "core/WalkLimit.h"
#include "support/HeldBytes.h"
#include "support/RequestObjects.h"
#include "support/TestEnvironment.h"
#include "support/Waiting.h"
#include "tools/switchwalk/BridgeWalk.h"

#include <platform/app/Settings.h>
#include <zusnmp/WalkSwitch.h>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

class SwitchWalk : public testing::Test {
protected:
    // The walk finds its engine through the static m_pSnmpManager, so this must be set before a
    // walk starts. Without retries a silent request costs a single time-out, and the counts of
    // requests are exact.
    void SetUp() override
    {
        ASSERT_TRUE(engine.Open());
        engine.SetAgentPort(device.Port());
        CSnmp::m_pSnmpManager = &engine;
        Settings::SnmpTimeout.Set(20);
        Settings::SnmpRetries.Set(0);
    }

    /// For the tests that wait for a time-out.
    static void BeImpatient() { Settings::SnmpTimeout.Set(1); }

    // The profile is handed over anew for each walk, so a test just edits `profile` before calling
    // this. FinishedOK says that the walk is over, not that it succeeded; the outcome is the code
    // left in m_nProgress.
    int Walk()
    {
        EXPECT_TRUE(walk.UpdateProfile(profile));
        EXPECT_TRUE(walk.WalkSwitch(profile.m_name));
        EXPECT_TRUE(WaitUntil([this] { return walk.FinishedOK(); }));
        return walk.m_nProgress;
    }

    /// "<last byte of the address>@<ifIndex>"
    QString Stations() const
    {
        QStringList stations;
        for (const IfIndexToHWEntry& entry : walk.GetIfIndexToHWStruct())
            stations << QString("%1@%2").arg(entry.mac.back()).arg(entry.ifIndex);
        return stations.join(' ');
    }

    // In the order of their first use, counted over the walks of the whole test, because the agent
    // keeps its requests.
    QStringList Communities() const
    {
        QStringList communities;
        for (const SNMP_PACKET& request : device.Requests())
            communities << request.community;
        communities.removeDuplicates();
        return communities;
    }

    /// Answers the requests for a column, from its row `from` on, with genErr.
    void FailColumn(const QString& column, const QString& from = {})
    {
        // The request decides, not the reply, because a request names the object before the one it
        // wants. The column without its final dot is the request for the first row; with `from` as
        // "1" it is the one that follows row 1. A later call replaces the handler.
        device.Intercept([this, start = Oid(from.isEmpty() ? column.chopped(1) : column + from)](SNMP_PACKET& reply) {
            if (device.Requests().back().bindings.front().name == start)
                reply.errorStatus = SnmpError::GenErr;
            return true;
        });
    }

    // Destroyed in reverse order: the walk before the engine it uses, and the engine before the
    // agent it talks to.
    SimulatedSwitch device;
    CSnmp engine;
    CWalkSwitch walk;
    CWalkSwitchProfile profile = LocalSwitch();
};

TEST_F(SwitchWalk, MapsTheStationsOfAllVlansAndAsksASilentOneOnce)
{
    BeImpatient();
    for (const int vlan : {10, 20, 30})
        device.AddVlan(vlan);
    // State 2 is not active, so "public@40" must not be asked and station 4 stays unlisted.
    device.AddVlan(40, 2);
    device.AddInterface(101, "Gi0/1");
    // The last character takes two bytes and no longer fits. The name must be cut in front of it,
    // not between its bytes, which leaves the 90 letters.
    device.AddInterface(102, QByteArray(90, 'x') + "\xC3\xA9");
    device.Learn(1, 1);
    // A station on port 0 is not listed.
    device.Learn(9, 0);
    device.Set(FdbPort + "2.0.0.0.0.8", AsnAny::Integer(77)); // A port without an interface.
    // The index is too short for a hardware address, so the row is passed over.
    device.Set(FdbPort + "2.0.0", AsnAny::Integer(1));
    device.Set("1.3.6.1.2.1.17.4.3.1.20.2.0.0.0.0.7", AsnAny::Integer(1)); // Its text begins with the column's.
    // The same station on the same interface as in the first pass gives one entry. Station 2,
    // found on ports 2 and 3 in different VLANs, gives two.
    device.Learn(1, 1, "public@10");
    device.Learn(2, 2, "public@10");
    device.Learn(2, 3, "public@30");
    device.Learn(4, 1, "public@40");
    // A reply that arrives a second time must not move the walk on.
    device.Misbehave(ScriptedAgent::Fault::Duplicate, 100);

    EXPECT_EQ(Walk(), CWalkSwitch::Completed);
    EXPECT_EQ(Stations(), "1@101 2@102 2@103");
    EXPECT_EQ(Communities(), QStringList({"public", "public@10", "public@20", "public@30"}));
    // The agent has nothing in VLAN 20 and stays silent. After one time-out the walk turns to VLAN
    // 30 and still completes.
    EXPECT_EQ(std::ranges::count(device.Requests(), "public@20", &SNMP_PACKET::community), 1);

    const IfIndexToNameStruct names = walk.GetIfIndexToNameStruct();
    ASSERT_EQ(names.size(), 2U);
    EXPECT_EQ(names[0].ifIndex, 101U);
    EXPECT_STREQ(names[0].ifDescr.data(), "Gi0/1");
    EXPECT_EQ(QByteArray(names[1].ifDescr.data()), QByteArray(90, 'x'));
}

TEST_F(SwitchWalk, SendsACommunityAsItIsWhenItNamesAVlanOrWouldGrowTooLong)
{
    // The first community already names a VLAN. The second has 125 characters, and "@20" would
    // make it 128, one more than the 127 allowed.
    for (const QByteArray& community : {QByteArray("public@10"), QByteArray(125, 'c')}) {
        SCOPED_TRACE(community.data());
        const int before = device.RequestCount();
        device.Set(VlanState + "1.20", AsnAny::Integer(1), community);
        device.AddInterface(101, "Gi0/1", community);
        device.Learn(1, 1, community);
        profile.m_community = community;

        EXPECT_EQ(Walk(), CWalkSwitch::Completed);
        EXPECT_EQ(Stations(), "1@101");
        EXPECT_EQ(Communities().last(), community);
        // `before` is the index of this walk's first request. A community with "@" goes straight
        // to the interface names; the long one still begins with the VLAN table.
        EXPECT_EQ(device.Requests()[before].bindings.front().name == Oid(IfDescr.chopped(1)), community.contains('@'));
    }
}

TEST_F(SwitchWalk, KeepsTheContextOfAVlanForItsWholePass)
{
    // The lines of a recording are given in rising order of OID, as the simulator expects them.
    const auto recording = [](std::initializer_list<QString> lines) {
        return (QStringList(lines).join('\n') + '\n').toUtf8();
    };
    // Stations and ports are found only in the recording "swvlan-10", which is the profile's
    // community "sw" with the VLAN's context added. The pass must therefore keep that context for
    // both tables and through its several requests.
    const Snmpsimd simulator({{"sw", recording({IfDescr + "101|4|Gi0/1", VlanState + "1.10|2|1"})},
                              {"swvlan-10", recording({PortIfIndex + "1|2|101", PortIfIndex + "2|2|102",
                                                       FdbPort + "2.0.0.0.0.1|2|1", FdbPort + "2.0.0.0.0.2|2|2"})}},
                             {"--v3-user=ann", "--v3-auth-key=authsecret", "--v3-auth-proto=SHA",
                              "--v3-priv-key=privsecret", "--v3-priv-proto=AES"});
    engine.SetAgentPort(simulator.Port());
    profile.m_version = SnmpVersion::V3;
    profile.m_community = "sw";
    profile.m_v3 = {"ann", AuthProtocol::Sha1, "authsecret", PrivProtocol::Aes128, "privsecret"};

    EXPECT_EQ(Walk(), CWalkSwitch::Completed);
    EXPECT_EQ(Stations(), "1@101 2@102");
}

TEST_F(SwitchWalk, EndsAColumnAtTheEndOfAnSnmpV1MibAndAtARepeatedOid)
{
    device.AddInterface(101, "Gi0/1");
    device.Learn(1, 1);
    device.Learn(2, 2);
    // In SNMPv1 the end of the MIB is reported as noSuchName, which here has to end the column and
    // not the walk.
    profile.m_version = SnmpVersion::V1;
    EXPECT_EQ(Walk(), CWalkSwitch::Completed);
    EXPECT_EQ(Stations(), "1@101 2@102");

    device.Learn(3, 3);
    device.Intercept([](SNMP_PACKET& reply) {
        if (reply.bindings.front().name == Oid(FdbPort + "2.0.0.0.0.3"))
            reply.bindings.front().name.back() = 1;
        return true;
    });
    EXPECT_EQ(Walk(), CWalkSwitch::Completed);
    EXPECT_EQ(Stations(), "1@101 2@102");
}

TEST_F(SwitchWalk, NoSuchNameFromALaterVersionFailsTheWalkWithTheRowsReadKept)
{
    // The profile is SNMPv2c, which marks the end of the MIB in the binding, so here noSuchName is
    // a real error.
    const QString noSuchName = CSnmp::ErrorStatusToString(SnmpError::NoSuchName);
    const auto failAt = [this](const QString& oid) {
        device.Intercept([oid = Oid(oid)](SNMP_PACKET& reply) {
            if (reply.bindings.front().name == oid)
                reply.errorStatus = SnmpError::NoSuchName, reply.errorIndex = 1;
            return true;
        });
    };
    device.AddInterface(101, "Gi0/1");
    device.Learn(1, 1);
    device.Learn(2, 2);
    failAt(FdbPort + "2.0.0.0.0.2");
    EXPECT_EQ(Walk(), CWalkSwitch::NoForwardingTable);
    EXPECT_EQ(walk.m_strError, "The device answered " + noSuchName + " at index 1 (" + FdbPort + "2.0.0.0.0.2).");

    const QString ifIndex = "1.3.6.1.2.1.2.2.1.1";
    // The walk keeps a bare pointer to the request made under this root, so the root has to live
    // until the walk is over.
    LTreeNode root;
    walk.m_bTableMode = true;
    walk.m_pTableRequest = &AddRequest(root, ItemKind::Folder, "ifTable", {ColumnObject("ifIndex", ifIndex)});
    for (const int index : {1, 2})
        device.Set(ifIndex + "." + QString::number(index), AsnAny::Integer(index));
    failAt(ifIndex + ".2");
    EXPECT_EQ(Walk(), CWalkSwitch::TableError);
    // Row 1 was read before the error at row 2 and is kept.
    EXPECT_EQ(walk.m_arrRows, QList<QStringList>{{"1"}});
    EXPECT_EQ(walk.m_strError, "The device answered " + noSuchName + " at index 1 (" + ifIndex + ".2).");
}

TEST_F(SwitchWalk, TellsWhichTableIsEmptyOrFailed)
{
    // The switch has no VLANs either, but an empty VLAN table is no error; only a failed one is,
    // as the loop below shows.
    EXPECT_EQ(Walk(), CWalkSwitch::NoInterfaceNames);
    device.AddInterface(101, "Gi0/1");
    // A row with port 0 does not count as a station, so the table is as good as empty.
    device.Set(FdbPort + "2.0.0.0.0.9", AsnAny::Integer(0));
    EXPECT_EQ(Walk(), CWalkSwitch::NoForwardingTable);
    // Now there is a station, but nothing that leads from its port to an interface.
    device.Set(FdbPort + "2.0.0.0.0.1", AsnAny::Integer(1));
    EXPECT_EQ(Walk(), CWalkSwitch::NoPortTable);

    device.Learn(1, 1);
    device.Learn(2, 2);
    for (const auto& [column, code] : {std::pair(VlanState, CWalkSwitch::VlanTableError),
                                       {IfDescr, CWalkSwitch::NoInterfaceNames},
                                       {FdbPort, CWalkSwitch::NoForwardingTable}}) {
        FailColumn(column);
        EXPECT_EQ(Walk(), code);
        EXPECT_TRUE(walk.m_strError.startsWith("The device answered "));
        EXPECT_EQ(Stations(), "");
    }
    // The port table fails after its first row, so station 1 can be mapped and station 2 cannot.
    FailColumn(PortIfIndex, "1");
    EXPECT_EQ(Walk(), CWalkSwitch::NoPortTable);
    EXPECT_EQ(Stations(), "1@101");
}

// Without interface names the plain pass is given up, so station 1 is not listed, and the walk
// goes on with VLAN 10.
TEST_F(SwitchWalk, GoesOnWithTheFirstVlanWhenThereAreNoNames)
{
    device.AddVlan(10);
    device.Learn(1, 1);
    device.Learn(2, 2, "public@10");
    EXPECT_EQ(Walk(), CWalkSwitch::Completed);
    EXPECT_EQ(Stations(), "2@102");
}

TEST_F(SwitchWalk, FailsWhenTheSwitchOrEveryBridgePassIsSilent)
{
    BeImpatient();
    device.AddVlan(10);
    device.AddInterface(101, "Gi0/1");
    device.Learn(1, 1);
    device.Misbehave(ScriptedAgent::Fault::Drop);
    EXPECT_EQ(Walk(), CWalkSwitch::TimedOut);
    // Silence at the very first request ends the walk; no other table and no VLAN is tried.
    EXPECT_EQ(device.RequestCount(), 1);

    // Withholds the reply with the first station. The plain pass then times out, and so does VLAN
    // 10, where the agent knows nothing. Asking "public@10" at all shows that one silent pass is
    // not enough to end the walk. The names already read are dropped.
    device.Intercept([](SNMP_PACKET& reply) { return reply.bindings.front().name != Oid(FdbPort + "2.0.0.0.0.1"); });
    EXPECT_EQ(Walk(), CWalkSwitch::TimedOut);
    EXPECT_EQ(Communities().last(), "public@10");
    EXPECT_TRUE(walk.GetIfIndexToNameStruct().empty());
}

TEST_F(SwitchWalk, DoesNotStartWithoutProfileAddressOrEngine)
{
    // UpdateProfile replaces the stored profile, and the walk is then started by name, so "Edge"
    // in the store means that "Core" is not found.
    const auto refusal = [this](const CWalkSwitchProfile& stored) {
        EXPECT_TRUE(walk.UpdateProfile(stored));
        EXPECT_FALSE(walk.WalkSwitch("Core"));
        return walk.m_strError;
    };
    EXPECT_EQ(refusal(LocalSwitch("Edge")), "The switch \"Core\" is not in the list.");
    profile.m_community = QString(128, 'c');
    EXPECT_EQ(refusal(profile), "The community is longer than 127 characters.");
    // The community is still too long here, so the message shows that the address is checked
    // first.
    profile.m_address = "core.example";
    EXPECT_EQ(refusal(profile), "Invalid network device address: core.example");
    EXPECT_EQ(walk.m_nProgress, 0);
    CSnmp::m_pSnmpManager = nullptr;
    EXPECT_EQ(refusal(LocalSwitch()), "No SNMP socket");
    EXPECT_EQ(walk.m_nProgress, CWalkSwitch::NoEngine);

    EXPECT_FALSE(walk.UpdateProfile(LocalSwitch("")));
    // A profile without a name is refused and leaves the one from the last call in place.
    EXPECT_EQ(walk.m_Profile, LocalSwitch());
}

TEST_F(SwitchWalk, KeepsTheLateReplyOfACancelledWalkOutOfTheNext)
{
    device.AddVlan(10);
    device.AddInterface(101, "Gi0/1");
    device.Learn(1, 1);
    // Holds the reply back until ReleaseDelayed, so the walk is cancelled while its first request
    // is open.
    device.Misbehave(ScriptedAgent::Fault::Delay);
    ASSERT_TRUE(walk.UpdateProfile(profile) && walk.WalkSwitch("Core"));
    ASSERT_TRUE(WaitUntil([this] { return device.RequestCount() == 1; }));
    EXPECT_FALSE(walk.FinishedOK());
    walk.Cancel();
    EXPECT_TRUE(walk.FinishedOK());

    // From here on only the held reply still tells of VLAN 10. If the second walk took it for its
    // own, "public@10" would be among the communities.
    device.Remove(VlanState + "1.10");
    device.ReleaseDelayed();
    EXPECT_EQ(Walk(), CWalkSwitch::Completed);
    EXPECT_EQ(Communities(), QStringList{"public"});
}

TEST_F(SwitchWalk, InTableModeAlignsTheRowsAndEndsWithOneOfDashes)
{
    const QString entry = "1.3.6.1.2.1.2.2.1.";
    LTreeNode root;
    walk.m_bTableMode = true;
    walk.m_pTableRequest = &AddRequest(root, ItemKind::Folder, "ifTable",
                                       {ColumnObject("ifIndex", entry + "1"), ColumnObject("ifDescr", entry + "2"),
                                        ColumnObject("ifInOctets", entry + "10")});
    // The first column has the three indexes, the others one each. Values must be placed by index
    // and not by arrival, so "eth0" belongs to row 2 and the gaps become dashes.
    for (const int index : {1, 2, 30})
        device.Set(entry + "1." + QString::number(index), AsnAny::Integer(index));
    device.AddInterface(2, "eth0");
    device.Set(entry + "10.1", AsnAny::Counter32(7));

    for (const SnmpVersion version : {SnmpVersion::V1, SnmpVersion::V2c}) {
        profile.m_version = version;
        EXPECT_EQ(Walk(), CWalkSwitch::Completed);
        EXPECT_EQ(
            walk.m_arrRows,
            QList<QStringList>({{"1", "---", "7"}, {"2", "eth0", "---"}, {"30", "---", "---"}, {"---", "---", "---"}}));
    }
    EXPECT_EQ(walk.m_arrColumnLabels, QStringList({"ifIndex", "ifDescr", "ifInOctets"}));

    // An error in the first reply leaves no rows, and those of the walk before must be gone too.
    device.Misbehave(ScriptedAgent::Fault::TooBig);
    EXPECT_EQ(Walk(), CWalkSwitch::TableError);
    EXPECT_TRUE(walk.m_arrRows.isEmpty());
    engine.CloseSnmpSocket();
    // With the socket closed the walk still starts, and then ends as one that got no answer.
    EXPECT_EQ(Walk(), CWalkSwitch::TimedOut);
}

TEST_F(SwitchWalk, AForwardingTableThatNeverEndsTakesLessThanTheMemoryOfATable)
{
    SKIP_WHERE_ROUND_TRIPS_ARE_SLOW();
    constexpr int Rows = 20'000;
    device.AddInterface(101, "Gi0/1");
    device.Learn(1, 1); // The last object, after which the agent makes up stations.
    device.Misbehave(ScriptedAgent::Fault::Endless, Rows);
    const HeldSince held;
    double peak = 0;
    EXPECT_TRUE(walk.UpdateProfile(profile));
    ASSERT_TRUE(walk.WalkSwitch(profile.m_name));
    // Written out instead of calling Walk, because the memory has to be sampled at each poll: what
    // counts is the peak during the walk, not what is left at its end.
    ASSERT_TRUE(WaitUntil([&] {
        peak = std::max(peak, held.PerThing(Rows));
        return walk.FinishedOK();
    }));
    EXPECT_EQ(walk.m_nProgress, CWalkSwitch::Completed);

    // Every pass of a switch walk together stops only at the row limit.
    EXPECT_LT(peak * MaxWalkRows, double(MaxWalkBytes)) << peak << " bytes a row";
}

TEST(BridgeWalk, ProgressRisesBelowItsMaximumUntilEndlessRowsFailTheWalk)
{
    constexpr int MaxRows = 1000;
    BridgeWalk walk(BridgeWalk::Vlans::Skip, MaxRows);
    // Plays the part of the agent: one row a call, answered with the progress or, once the walk
    // has failed, with its result code.
    const auto answer = [&walk](const QString& oid) {
        walk.GetMore({.bindings = {Binding(oid, AsnAny::Integer(1))}});
        return walk.Code();
    };
    EXPECT_EQ(answer(IfDescr + "1"), 150);
    EXPECT_EQ(answer(IfDescr + "2"), 225);
    // Lies outside the column of names, so it ends that column and the walk moves on to the
    // forwarding table. It does not count as a row.
    int progress = answer("1.4");
    // Starts at 3 because the two names count as well: 2 + 998 makes exactly the 1000 allowed, and
    // the row after the loop is one too many. Rows count even though their index is no hardware
    // address.
    for (int row = 3; row <= MaxRows; ++row) {
        // `answer` runs first; exchange then stores its result in `progress` and returns the value
        // from the row before.
        const int before = std::exchange(progress, answer(FdbPort + QString::number(row)));
        ASSERT_GE(progress, before);
    }
    EXPECT_EQ(progress, CWalkSwitch::MaxProgress - 1);
    EXPECT_EQ(answer(FdbPort + "0"), CWalkSwitch::TooManyRows);
}

} // namespace
