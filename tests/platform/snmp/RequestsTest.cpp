#include "EngineTest.h"

#include "snmp/SnmpCodec.h"
#include "support/ScriptedAgent.h"

#include <platform/snmp/SnmpRequestWnd.h>

using Fault = ScriptedAgent::Fault;
using enum SnmpProtocolVersion;

namespace {

struct NotifyWindow : QObject {
    void customEvent(QEvent* event) override
    {
        if (const auto* reply = SnmpReplyEvent::From(event))
            log << QString("reply %1").arg(reply->payload.requestId);
        else if (const auto* timeout = SnmpTimeoutEvent::From(event))
            log << QString("timeout %1").arg(timeout->payload.requestId);
    }

    QStringList log;
};

struct Requests : EngineTest {
    Requests()
    {
        agent.Set(SysDescr, AsnAny::OctetString("Lab"));
        engine.SetAgentPort(agent.Port());
    }

    void Post(quint32 id, int timeout = 60)
    {
        request.requestId = id;
        ASSERT_TRUE(engine.SendSnmpPacket2(request, timeout, 0, &window));
    }

    ~Requests() override { engine.ForgetNotifyWnd(&window); }

    ScriptedAgent agent;
    NotifyWindow window;
    SNMP_PACKET request = Request(agent.Endpoint(), V2c);
};

} // namespace

TEST_F(EngineTest, GetsWalksAndSetsOnSnmpd)
{
    const Snmpd snmpd({"sysDescr Lab router"}, {0x7F000005, 0});
    for (const SnmpProtocolVersion version : {V1, V2c}) {
        SNMP_PACKET request = Request(snmpd.Endpoint(), version);
        EXPECT_EQ(TextOf(Ask(request)), "Lab router");
        request.bindings = {{Oid("1.3.6.1.2.1.1")}};
        EXPECT_EQ(TextOf(Ask(request)), version == V1 ? "noSuchName" : "noSuchObject");
        request.pduType = PduType::GetNext;
        EXPECT_EQ(TextOf(Ask(request)), "Lab router");

        const QByteArray contact = "Contact " + QByteArray::number(int(version));
        request.pduType = PduType::Set;
        request.bindings = {{Oid(SysContact), AsnAny::OctetString(contact)}};
        EXPECT_EQ(TextOf(Ask(request)), version == V1 ? "noSuchName" : "noAccess");
        request.community = "private";
        EXPECT_EQ(TextOf(Ask(request)), contact);
        EXPECT_TRUE(RunSnmpTool("snmpget", {"-v2c", "-cpublic", snmpd.Target(), SysContact}).contains(contact));
    }
}

TEST_F(Requests, AreRepeatedAsOftenAsAsked)
{
    agent.Misbehave(Fault::Garbage);
    EXPECT_EQ(TextOf(Ask(request, {}, 1)), "Lab");

    const int before = agent.RequestCount();
    agent.Misbehave(Fault::Drop, 2);
    EXPECT_EQ(TextOf(Ask(request, {}, 1, 1)), "No reply.");
    EXPECT_TRUE(WaitUntil([&] { return agent.RequestCount() == before + 2; }));
}

TEST_F(Requests, EndOnceEachDespiteDuplicateAndLateReplies)
{
    agent.Misbehave(Fault::Delay);
    Post(1, 1);
    ASSERT_TRUE(WaitUntil([&] { return !window.log.isEmpty() && agent.RequestCount() == 1; }));
    agent.ReleaseDelayed();
    agent.Misbehave(Fault::Duplicate);
    Post(2);
    Post(3);
    ASSERT_TRUE(WaitUntil([&] { return window.log.contains("reply 3"); }));
    EXPECT_EQ(window.log, QStringList({"timeout 1", "reply 2", "reply 3"}));
}

TEST_F(Requests, TakeNoReplyFromAnotherSenderOrWithAnotherIdVersionOrType)
{
    const ScriptedAgent otherPort;
    const ScriptedAgent otherAddress({0x7F000002, agent.Port()});
    agent.Intercept([&](const SNMP_PACKET& reply) {
        std::vector<SNMP_PACKET> forged(4, reply);
        for (SNMP_PACKET& packet : forged)
            packet.bindings[0].value = AsnAny::OctetString("Forged");
        otherPort.Send(forged[0]);
        otherAddress.Send(forged[0]);
        ++forged[1].requestId;
        forged[2].version = V1;
        forged[3].pduType = PduType::Get;
        std::for_each(forged.begin() + 1, forged.end(), [&](const SNMP_PACKET& packet) { agent.Send(packet); });
        return true;
    });
    EXPECT_EQ(TextOf(Ask(request)), "Lab");
    agent.Intercept({});
}

TEST_F(Requests, ThatTimeOutTellWhatArrivedFromTheAgentButCouldNotBeUsed)
{
    ScriptedAgent otherPort;
    agent.Intercept([&](const SNMP_PACKET& reply) {
        std::vector<SNMP_PACKET> forged(3, reply);
        ++forged[0].requestId;
        forged[1].version = V1;
        forged[2].pduType = PduType::Get;
        for (const SNMP_PACKET& packet : forged)
            agent.Send(packet);
        otherPort.Send(reply);
        agent.SendBytes(SnmpCodec::Encode(reply).value().chopped(3), reply.peer);
        agent.SendBytes("not SNMP", reply.peer);
        return false;
    });
    EXPECT_EQ(
        std::get<SnmpFailure>(Ask(request, {}, 1, 0)).Explain("Request timed out."),
        "Request timed out. Replies arrived that could not be used: 2 undecodable from this agent, 1 with a wrong "
        "request id, "
        "1 from another address or port, 1 in another SNMP version, 1 of another PDU type.");

    // What comes from one agent says nothing of a request to another.
    agent.Intercept({});
    otherPort.Intercept([&](SNMP_PACKET& reply) {
        ++reply.requestId;
        agent.Send(reply);
        agent.SendBytes("not SNMP", reply.peer);
        return false;
    });
    EXPECT_EQ(TextOf(Ask(Request(otherPort.Endpoint(), V2c), {}, 1, 0)), "No reply.");
}

TEST_F(Requests, ChargeWhatCouldNotBeUsedToTheRequestItNamesAndOnlyWhatNamesNoneToEveryRequestToTheAgent)
{
    agent.Set(SysContact, AsnAny::OctetString("Ann"));
    agent.Misbehave(Fault::Duplicate, 2); // The second answer to the other request comes once it has ended.
    agent.Intercept([&](const SNMP_PACKET& reply) {
        const bool isOther = reply.bindings[0].name == Oid(SysContact);
        if (isOther)
            agent.SendBytes(SnmpCodec::Encode(reply).value().chopped(3), reply.peer);
        else
            agent.SendBytes("not SNMP", reply.peer);
        return isOther;
    });
    const auto ended = std::make_shared<std::promise<CSnmp::Outcome>>();
    std::future<CSnmp::Outcome> silent = ended->get_future();
    ASSERT_TRUE(engine.Send(request, 1, 0, {}, this, [ended](auto result) { ended->set_value(result); }));
    ASSERT_TRUE(WaitUntil([&] { return agent.RequestCount() == 1; }));

    EXPECT_EQ(TextOf(Ask(Request(agent.Endpoint(), V2c, SysContact))), "Ann");
    EXPECT_EQ(TextOf(silent.get()), "No reply. Replies arrived that could not be used: 1 undecodable from this agent.");
    agent.Intercept({});
}

TEST_F(Requests, OfAForgottenWindowDeliverNothing)
{
    Post(1);
    Ask(request); // Its reply is behind the first, which is therefore posted by now.
    agent.Misbehave(Fault::Delay);
    Post(2);
    Ask(request);
    engine.ForgetNotifyWnd(&window);
    agent.ReleaseDelayed();
    Ask(request);
    DeliverEvents();
    EXPECT_EQ(window.log, QStringList());
}

TEST_F(Requests, ThatCannotGoOutAreRefusedAndClosingEndsTheOthers)
{
    EXPECT_EQ(TextOf(Ask(Request(agent.Endpoint(), V2c, "7.7"))), TextOf(Reason::NotSent));
    agent.Misbehave(Fault::Drop);
    Post(1);
    engine.CloseSnmpSocket();
    EXPECT_FALSE(engine.SendSnmpPacket2(request, 1, 0, &window));
    DeliverEvents();
    EXPECT_EQ(window.log, QStringList{"timeout 1"});
}

TEST_F(Requests, BlockAHundredThreadsEachForItsOwnRow)
{
    constexpr int Count = 100;
    for (int i = 0; i < Count; ++i)
        agent.Set("1.3.6.1.2.1.1.5.0", AsnAny::Integer(i), QByteArray::number(i));
    std::vector<std::jthread> threads;
    for (int i = 0; i < Count; ++i) {
        threads.emplace_back([this, i] {
            CSnmpRequestWnd blocking(engine);
            blocking.m_address = Loopback;
            blocking.m_version = i % 2 ? SnmpVersion::V1 : SnmpVersion::V2c;
            blocking.m_community = QString::number(i);
            blocking.m_attempts = 20;
            EXPECT_TRUE(blocking.GetList({"1.3.6.1.2.1.1.1", "1.3.6.1.2.1.1.5", "1.3.6.1.2.1.2.1"}));
            EXPECT_TRUE(blocking.WaitForCompletion());
            EXPECT_EQ(blocking.TaskStatus(), CSnmpRequestWnd::Status::Answered);
            EXPECT_EQ(blocking.ResultRow(), QStringList({"", QString::number(i)}));
        });
    }
}

TEST_F(Requests, ThatBlockEndByTimeOutOrWhenCancelled)
{
    agent.Misbehave(Fault::Drop, 2);
    CSnmpRequestWnd blocking(engine);
    blocking.m_address = Loopback;
    ASSERT_TRUE(blocking.GetList({"1.3.6.1.2.1.1.1"}));
    EXPECT_TRUE(blocking.WaitForCompletion());
    EXPECT_EQ(blocking.TaskStatus(), CSnmpRequestWnd::Status::Failed);

    blocking.m_timeoutSeconds = 600;
    ASSERT_TRUE(blocking.GetList({"1.3.6.1.2.1.1.1"}));
    const std::jthread canceller([&] { blocking.CancelSession(); });
    EXPECT_FALSE(blocking.WaitForCompletion());
    EXPECT_FALSE(blocking.GetList({"1.3.6.1.2.1.1.1"}));
}
