/*
 * Checks SNMPv3 user security at three depths: deriving keys from passwords, judging single
 * replies in a session, and asking whole agents over the loopback interface. The tests on the
 * Security fixture turn settings into parameters, send a request through the engine and compare
 * the text of the outcome, so a value and a failure are checked in the same way. The UsmSession
 * tests need no network: they build messages by hand, sign or encrypt them and pass the time in.
 * There a session must first judge the answer to its probe, from which it learns the agent's
 * engine ID and clock, before it can judge a reply.
 */
#include "EngineTest.h"

#include "snmp/UdpSocket.h"
#include "snmp/UsmSession.h"

#include <stop_token>
#include <thread>

using namespace std::chrono_literals;

namespace {

using enum SnmpProtocolVersion;

// The agents' configurations spell out the same two passwords, so a change here must be made there
// too. Both are filled in even where a protocol is None; such an account then simply asks at a
// lower security level.
SnmpV3Settings Account(const QString& name, AuthProtocol auth = AuthProtocol::Sha1,
                       PrivProtocol priv = PrivProtocol::Aes128)
{
    return {name, auth, "authsecret", priv, "privsecret"};
}

struct Security : EngineTest {
    // Gives the text of the answer or of the failure. A test can therefore expect "Lab" from a
    // good account and the text of a Reason from a bad one through the same call.
    QString Describe(const SnmpDaemon& agent, const SnmpV3Settings& settings, const QString& context = {})
    {
        return TextOf(Ask(Request(agent.Endpoint(), V3), settings.InitSNMPv3Params(context), 2, 1));
    }

    /// Asks without retries under a time-out so long that a request the agent ignored shows as a wait.
    QString AskOnceWithinOneRoundTrip(CSnmp& snmp, const SnmpDaemon& agent, const SNMPv3_PARAMS& v3)
    {
        constexpr int LongTimeout = 60;
        // Shared with the callback because the function may give up and return before the request
        // ends. A promise on the stack would then be gone when the late result is set.
        auto ended = std::make_shared<std::promise<CSnmp::Outcome>>();
        std::future<CSnmp::Outcome> outcome = ended->get_future();
        if (!snmp.Send(Request(agent.Endpoint(), V3), LongTimeout, 0, v3, this,
                       [ended](auto result) { ended->set_value(result); }))
            return "Not sent";
        // A quarter of 60 s is 15 s. An agent on this machine answers well within that, while a
        // request that is ignored and asked again in another way after half the time-out would
        // need more than 30 s and so shows up here.
        if (outcome.wait_for(std::chrono::seconds(LongTimeout / 4)) != std::future_status::ready)
            return "No answer in time";
        return TextOf(outcome.get());
    }
};

/// An SNMPv3 agent that tells its engine ID and clock, and then signs every response under a key of its own.
class ForgingAgent {
public:
    // Port 0 lets the system choose a free port. The socket is bound before the thread starts, so
    // Endpoint() already tells the real port when the constructor returns.
    ForgingAgent()
    {
        EXPECT_FALSE(m_socket.Bind({Loopback, 0}));
        m_thread = std::jthread([this](const std::stop_token& stop) { Run(stop); });
    }

    SnmpEndpoint Endpoint() const { return m_socket.Local(); }

private:
    void Run(const std::stop_token& stop)
    {
        // The thread may be blocked in Receive() when the stop is requested, and the flag alone
        // would not end that wait. The callback wakes the socket, after which the loop sees the
        // flag and ends.
        const std::stop_callback wake(stop, [this] { m_socket.Wake(); });
        while (!stop.stop_requested()) {
            const auto datagram = m_socket.Receive();
            const auto message = datagram ? SnmpCodec::DecodeV3(datagram->bytes) : std::nullopt;
            // The scoped PDU is decoded as it arrived, without decryption, so this agent can only
            // serve accounts that ask without privacy.
            const auto pdu = message ? SnmpCodec::DecodeScopedPdu(message->scopedPdu) : std::nullopt;
            // A PDU exists only if a datagram came and its message could be decoded, so this one
            // test covers all three dereferences below. A wake-up without a datagram or unreadable
            // bytes merely lead to the next round.
            if (pdu)
                m_socket.Send(Answer(*message, *pdu), datagram->sender);
        }
    }

    // Both arguments are copies of what was received, so the message ID, user name and request ID
    // go back unchanged and the asker can match the answer to its request.
    static QByteArray Answer(V3Message message, SNMP_PACKET pdu)
    {
        // A request without an engine ID is the asker's probe. This must be noted before the
        // engine ID is overwritten below, since the choice between report and response, and
        // between unsigned and signed, hangs on it.
        const bool probe = message.engineId.isEmpty();
        pdu.pduType = probe ? PduType::Report : PduType::Response;
        if (probe)
            pdu.bindings = {{Oid("1.3.6.1.6.3.15.1.1.4.0"), AsnAny::Counter32(1)}};
        message.engineId = "forger";
        message.engineBoots = 1;
        message.engineTime = 100;
        // Encoded after the engine ID is set, because the scoped PDU carries that ID as well.
        message.scopedPdu = SnmpCodec::EncodeScopedPdu(pdu, message.engineId, {}).value();
        // Twenty bytes are the length of a SHA-1 key, so the signature is well formed and merely
        // does not match the key derived from the account's password. The report stays unsigned,
        // as the asker cannot have a key for an engine it does not know yet.
        return probe ? SnmpCodec::EncodeV3(message) : Usm::Sign(AuthProtocol::Sha1, QByteArray(20, 'x'), message);
    }

    UdpSocket m_socket;
    // Declared after the socket and therefore destroyed before it: the destructor of jthread
    // requests the stop and joins while Run() can still use the socket. Swapping the two members
    // would leave the thread with a destroyed socket.
    std::jthread m_thread;
};

} // namespace

// The key is made in two steps. The password first gives a key that is the same for all agents, 16
// bytes for MD5 and 20 for SHA-1; hashing in the engine ID then gives one that is valid at a
// single agent.
TEST(UsmKeys, AreThoseOfRfc3414)
{
    const QByteArray engineId = QByteArray::fromHex("000000000000000000000002");
    const QByteArray md5 = PwdToKU(AuthProtocol::Md5, "maplesyrup");
    EXPECT_EQ(md5.toHex(), "9faf3283884e92834ebc9847d8edd963");
    EXPECT_EQ(Usm::LocalizeKey(AuthProtocol::Md5, md5, engineId).toHex(), "526f5eed9fcce26f8964c2930787d82b");
    const QByteArray sha = PwdToKU(AuthProtocol::Sha1, "maplesyrup");
    EXPECT_EQ(sha.toHex(), "9fb5cc0381497b3793528939ff788d5d79145211");
    EXPECT_EQ(Usm::LocalizeKey(AuthProtocol::Sha1, sha, engineId).toHex(), "6695febc9288e36282235fc7151f128497b38f3f");
}

// Two hashes with five ciphers each make ten users, and the open one is the eleventh. The map keys
// serve both as snmpd's protocol names and as parts of the user names, so "SHA" and "AES-192" make
// the user "SHAAES-192".
TEST_F(Security, SnmpdAnswersEveryHashAndCipher)
{
    const std::map<QString, AuthProtocol> hashes{{"MD5", AuthProtocol::Md5}, {"SHA", AuthProtocol::Sha1}};
    const std::map<QString, PrivProtocol> ciphers{{"", PrivProtocol::None},
                                                  {"DES", PrivProtocol::Des},
                                                  {"AES", PrivProtocol::Aes128},
                                                  {"AES-192", PrivProtocol::Aes192},
                                                  {"AES-256", PrivProtocol::Aes256}};
    QStringList configuration{"sysDescr Lab", Snmpd::User("open")};
    std::vector<SnmpV3Settings> accounts{Account("open", AuthProtocol::None)};
    for (const auto& [hash, auth] : hashes) {
        for (const auto& [cipher, priv] : ciphers) {
            const QString privacy = cipher.isEmpty() ? QString() : cipher + " privsecret";
            // The configuration line and the account must be added in the same step with the same
            // name and protocols, or the agent would refuse the account. Without a cipher the
            // privacy part stays empty and the user has authentication alone.
            configuration << Snmpd::User(hash + cipher, hash + " authsecret " + privacy);
            accounts.push_back(Account(hash + cipher, auth, priv));
        }
    }
    const Snmpd snmpd(configuration);
    for (const SnmpV3Settings& account : accounts) {
        SCOPED_TRACE(qPrintable(account.userName));
        EXPECT_EQ(Describe(snmpd, account), "Lab");
        SNMP_PACKET set = Request(snmpd.Endpoint(), V3);
        set.pduType = PduType::Set;
        // Writes the user's own name, which differs in each round, so an answer to an earlier
        // account could not pass for this one. It also sends a value through the cipher towards
        // the agent, not just back from it.
        set.bindings = {{Oid(SysContact), AsnAny::OctetString(account.userName.toUtf8())}};
        EXPECT_EQ(TextOf(Ask(set, account.InitSNMPv3Params({}))), account.userName);
    }
}

TEST_F(Security, SnmpsimAnswersTripleDesAndReederKeysInEachContext)
{
    const std::map<QString, PrivProtocol> ciphers{
        {"3DES", PrivProtocol::TripleDes}, {"AES192", PrivProtocol::Aes192}, {"AES256", PrivProtocol::Aes256}};
    QStringList arguments;
    for (const auto& [cipher, priv] : ciphers) {
        arguments << "--v3-user=" + cipher << "--v3-auth-key=authsecret"
                  << "--v3-auth-proto=SHA"
                  << "--v3-priv-key=privsecret"
                  << "--v3-priv-proto=" + cipher;
    }
    // Both contexts hold the same OID, sysDescr.0, with different texts. The context name sent
    // along is thus all that can decide between "Red" and "Blue".
    const Snmpsimd simulator({{"red", "1.3.6.1.2.1.1.1.0|4|Red\n"}, {"blue", "1.3.6.1.2.1.1.1.0|4|Blue\n"}}, arguments);
    for (const auto& [cipher, priv] : ciphers) {
        EXPECT_EQ(Describe(simulator, Account(cipher, AuthProtocol::Sha1, priv), "red"), "Red") << qPrintable(cipher);
        EXPECT_EQ(Describe(simulator, Account(cipher, AuthProtocol::Sha1, priv), "blue"), "Blue");
    }
}

// Each case spoils one thing: the name, the hash, the security level or the cipher. The correct
// account comes last and through the same engine, which shows that the failures under the name
// "ann" do not stand in its way.
TEST_F(Security, WrongCredentialsEndWithTheirReason)
{
    const Snmpd snmpd({"sysDescr Lab", Snmpd::User("ann", "SHA authsecret AES privsecret"), Snmpd::User("open")});
    EXPECT_EQ(Describe(snmpd, Account("nobody")), TextOf(Reason::UnknownUser));
    EXPECT_EQ(Describe(snmpd, Account("ann", AuthProtocol::Md5)), TextOf(Reason::WrongAuthentication));
    EXPECT_EQ(Describe(snmpd, Account("open")), TextOf(Reason::UnsupportedSecurityLevel));
    // The signature is right here, so the agent goes on to decrypt with the wrong cipher and gets
    // noise. It may report that or drop the request without a word, hence two permitted reasons.
    EXPECT_THAT(Describe(snmpd, Account("ann", AuthProtocol::Sha1, PrivProtocol::Aes256)),
                testing::AnyOf(TextOf(Reason::WrongPrivacy), TextOf(Reason::Ignored)));
    EXPECT_EQ(Describe(snmpd, Account("ann")), "Lab");
}

TEST_F(Security, ATimeOutTellsOfRepliesThatFailedAuthentication)
{
    const ForgingAgent agent;
    const SNMPv3_PARAMS params = Account("ann", AuthProtocol::Sha1, PrivProtocol::None).InitSNMPv3Params({});
    // One retry makes two requests, and each draws one forged response, which gives the 2 in the
    // text. The unsigned report to the probe is not counted among them.
    const auto outcome = Ask(Request(agent.Endpoint(), V3), params, 1, 1);
    EXPECT_THAT(std::get<SnmpFailure>(outcome).Explanation().toStdString(),
                testing::EndsWith("Replies arrived that could not be used: 2 that failed authentication."));
}

// Both agents know a user "ann", but with different authentication passwords. A session found by
// user name alone would sign for one agent with the key of the other.
TEST_F(Security, BelongsToEachTargetAndSurvivesItsRestart)
{
    // The first comes back with another engine ID, the second with its own.
    Snmpd first({"sysDescr First", Snmpd::User("ann", "SHA authsecret AES privsecret")});
    Snmpd second({"sysDescr Second", "engineID lab", Snmpd::User("ann", "SHA different AES privsecret")});
    SnmpV3Settings other = Account("ann");
    other.authPassword = "different";
    // The first round sets up the sessions; the second meets agents that were restarted behind
    // them, so the engine has to notice that what it knows is outdated and still deliver the
    // value.
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(Describe(first, Account("ann")), "First");
        EXPECT_EQ(Describe(second, other), "Second");
        first.Restart();
        second.Restart();
    }
}

TEST_F(Security, HexadecimalKeysAreUsedAsGiven)
{
    const QString key = "00112233445566778899AABBCCDDEEFF";
    // The 32 digits are 16 bytes, just what both MD5 and AES-128 take, so nothing has to be
    // extended. With -l snmpd takes them as keys already localized, and false at the end of the
    // settings below goes with keys that are not to be derived from a password.
    const Snmpd snmpd({"sysDescr Lab", Snmpd::User("ann", QString("MD5 -l 0x%1 AES -l 0x%1").arg(key))});
    EXPECT_EQ(Describe(snmpd, {"ann", AuthProtocol::Md5, key, PrivProtocol::Aes128, key, false}), "Lab");
}

TEST(UsmSession, TakesOnlyAuthenticTimelyRepliesOfTheLevelAskedAndFollowsTheAgentsClock)
{
    const QByteArray key(16, 'k');
    UsmSession session({"ann", AuthProtocol::Md5, key, PrivProtocol::Aes128, key, false});
    // The message ID is the request ID shifted left by one bit: request 5 gives 5 * 2 = 10. The
    // lowest bit is free to tell the key extension and is 0 here.
    const V3Message header{.id = 10, .engineId = "engine", .engineBoots = 5, .engineTime = 1000, .userName = "ann"};
    const auto make = [&](PduType type, const char* oid, int boots, int time, bool encrypted) {
        V3Message message = header;
        message.engineBoots = boots;
        message.engineTime = time;
        message.scopedPdu =
            *SnmpCodec::EncodeScopedPdu({.pduType = type, .requestId = 5, .bindings = {{Oid(oid)}}}, {}, {});
        // Encrypts in place, and only after boots and time are set, because the initialization
        // vector of AES is built from them. Signing comes later still, as the signature covers the
        // encrypted bytes.
        EXPECT_TRUE(!encrypted || Usm::Encrypt(PrivProtocol::Aes128, key, 1, message));
        return message;
    };
    const auto reply = [&](int boots, int time, bool encrypted = true) {
        return make(PduType::Response, "1.3", boots, time, encrypted);
    };
    const auto judge = [&](const QByteArray& datagram) {
        // Takes the decoded message and its raw bytes, since a signature can only be verified over
        // the bytes as they came. The time is the same hour as at the probe, so the agent's
        // expected clock stands still at 1000.
        return session.Judge(SnmpCodec::DecodeV3(datagram).value(), datagram, 150, UsmSession::Time(1h));
    };
    const auto sign = [&](const V3Message& message) { return Usm::Sign(AuthProtocol::Md5, key, message); };
    const auto taken = [&](const QByteArray& datagram) { return std::holds_alternative<SNMP_PACKET>(judge(datagram)); };
    session.JudgeProbeAnswer(make(PduType::Report, "1.3", 5, 1000, false), UsmSession::Time(1h));

    EXPECT_TRUE(taken(sign(reply(5, 1000))));
    // A reply may lag 150 s behind the known clock: 1000 - 850 = 150 is taken, while 849 in the
    // next check is 151 behind and is refused.
    EXPECT_TRUE(taken(sign(reply(5, 850))));
    EXPECT_FALSE(taken(sign(reply(5, 849))));
    // An earlier boot count is refused although the time itself would fit. The checks after it
    // each lack one thing: the encryption, the right key, or both encryption and signature.
    EXPECT_FALSE(taken(sign(reply(4, 1000))));
    EXPECT_FALSE(taken(sign(reply(5, 1000, false))));
    EXPECT_FALSE(taken(Usm::Sign(AuthProtocol::Md5, "another key", reply(5, 1000))));
    V3Message bare = reply(5, 1000, false);
    EXPECT_FALSE(taken(SnmpCodec::EncodeV3(bare)));

    // The OID is the counter of messages outside the time window, which an agent reports when the
    // asker's clock is wrong. Boots go from 5 back to 1, as with an agent that lost its count.
    V3Message restarted = make(PduType::Report, "1.3.6.1.6.3.15.1.1.2.0", 1, 3, false);
    // Unsigned, the report must not move the clock, so the signed reply after it is still refused.
    // Once the same report comes signed, the session asks for a resend and takes replies at boots
    // 1, even though the report is not encrypted.
    judge(SnmpCodec::EncodeV3(restarted));
    EXPECT_FALSE(taken(sign(reply(1, 3))));
    EXPECT_TRUE(std::holds_alternative<UsmSession::Resend>(judge(sign(restarted))));
    EXPECT_TRUE(taken(sign(reply(1, 3))));
}

TEST(UsmSession, TakesTheKeyExtensionThatAnEarlierOneOfItsUserSawTheAgentsEngineAnswerUntilTheAgentIsSilent)
{
    // A key of SHA's length is short for AES-256, so it must be extended, in one of two ways.
    const QByteArray authKey(20, 'a');
    const QByteArray privKey(20, 'p');
    const UsmUser user{"ann", AuthProtocol::Sha1, authKey, PrivProtocol::Aes256, privKey, false};
    // What is learned here outlives the session and is found by others with the same user and
    // engine ID. A test that expects to start without such knowledge needs an engine ID of its
    // own.
    const QByteArray engineId = "remembering engine";
    const UsmSession::Time now(1h);
    V3Message report{.id = 2, .engineId = engineId, .engineBoots = 1, .engineTime = 100, .userName = "ann"};
    report.scopedPdu = *SnmpCodec::EncodeScopedPdu({.pduType = PduType::Report, .requestId = 1}, {}, {});

    UsmSession first(user);
    first.JudgeProbeAnswer(report, now);
    EXPECT_EQ(first.Extension(), std::nullopt);
    V3Message reply = report;
    reply.id = 5 << 1 | 1; // Under the Reeder extension.
    reply.scopedPdu = *SnmpCodec::EncodeScopedPdu({.pduType = PduType::Response, .requestId = 5}, {}, {});
    // AES-256 takes 32 bytes and the key has 20, so this computes the 12 missing ones as an agent
    // of the Reeder way would. The reply's ID, 5 * 2 + 1 = 11, names the same way in its lowest
    // bit.
    const QByteArray reederKey = Usm::FitKey(AuthProtocol::Sha1, privKey, engineId, 32, KeyExtension::Reeder);
    ASSERT_TRUE(Usm::Encrypt(PrivProtocol::Aes256, reederKey, 1, reply));
    const QByteArray datagram = Usm::Sign(AuthProtocol::Sha1, authKey, reply);
    ASSERT_TRUE(std::holds_alternative<SNMP_PACKET>(first.Judge(*SnmpCodec::DecodeV3(datagram), datagram, 150, now)));

    UsmSession second(user);
    second.JudgeProbeAnswer(report, now);
    EXPECT_EQ(second.Extension(), KeyExtension::Reeder);
    // The extension is taken over from the first session and not yet confirmed by a reply to this
    // one. That is why doubt can still drop it below, while the first session keeps the one it saw
    // work.
    EXPECT_FALSE(second.IsExtensionSettled());
    UsmSession otherUser({"bob", AuthProtocol::Sha1, authKey, PrivProtocol::Aes256, privKey, false});
    otherUser.JudgeProbeAnswer(report, now);
    EXPECT_EQ(otherUser.Extension(), std::nullopt);
    second.DoubtExtension();
    EXPECT_EQ(second.Extension(), std::nullopt);
    first.DoubtExtension(); // It has seen the answer itself.
    EXPECT_EQ(first.Extension(), KeyExtension::Reeder);
}

TEST_F(Security, TheFirstRequestToAnAgentWaitsForNoSilenceWhicheverWayItExtendsKeys)
{
    // snmpd and snmpsimd extend the keys of AES-256 in different ways. The wrong way would cost half the time-out.
    const Snmpd snmpd({"sysDescr Lab", Snmpd::User("ann", "SHA authsecret AES-256 privsecret")});
    const Snmpsimd simulator({{"red", "1.3.6.1.2.1.1.1.0|4|Red\n"}},
                             {"--v3-user=ann", "--v3-auth-key=authsecret", "--v3-auth-proto=SHA",
                              "--v3-priv-key=privsecret", "--v3-priv-proto=AES256"});
    const SNMPv3_PARAMS account = Account("ann", AuthProtocol::Sha1, PrivProtocol::Aes256).InitSNMPv3Params({});
    SNMPv3_PARAMS inContext = Account("ann", AuthProtocol::Sha1, PrivProtocol::Aes256).InitSNMPv3Params("red");
    for (const auto& [agent, v3, expected] :
         {std::tuple<const SnmpDaemon*, SNMPv3_PARAMS, QString>{&snmpd, account, "Lab"},
          {&simulator, inContext, "Red"}}) {
        // A new engine for each agent has no session to draw on, so both ways of extending the key
        // must be covered by its very first request.
        CSnmp fresh;
        ASSERT_TRUE(fresh.Open());
        EXPECT_EQ(AskOnceWithinOneRoundTrip(fresh, *agent, v3), expected);
    }
}

TEST_F(Security, EachUserOfOneAgentIsAnsweredUnderTheKeyExtensionOfItsOwn)
{
    const Snmpd snmpd({"sysDescr Lab", Snmpd::User("ann", "SHA authsecret AES-256 privsecret"),
                       Snmpd::User("bob", "SHA authsecret AES-256-C privsecret")});
    const SNMPv3_PARAMS ann = Account("ann", AuthProtocol::Sha1, PrivProtocol::Aes256).InitSNMPv3Params({});
    const SNMPv3_PARAMS bob = Account("bob", AuthProtocol::Sha1, PrivProtocol::Aes256).InitSNMPv3Params({});
    // The second pass matters most: what was learned from bob's answer must not have replaced what
    // is known for ann at the same engine ID, or her request would go unanswered within the wait.
    for (const SNMPv3_PARAMS& v3 : {ann, bob, ann, bob})
        EXPECT_EQ(AskOnceWithinOneRoundTrip(engine, snmpd, v3), "Lab") << v3.user.name.constData();
}
