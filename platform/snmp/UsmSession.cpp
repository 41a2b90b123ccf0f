/*
 * Holds the SNMPv3 state of one user towards one agent: its engine ID, clock and localized keys.
 * EncodeProbe() asks an unknown agent for its engine, and JudgeProbeAnswer() adopts what the
 * report tells; after that Encode() builds requests and Judge() decides on what comes back. A
 * verdict is the response, a reason to give up, a message to ignore, or a call to send again with
 * what has just been learned. The key extension in use travels in the message ID, so that each
 * reply can be opened with the right key.
 */
#include "snmp/UsmSession.h"

#include <QRandomGenerator>

#include <limits>
#include <map>
#include <mutex>
#include <tuple>

namespace {

using Reason = SnmpFailure::Reason;
using Unusable = SnmpFailure::Unusable;

constexpr qint32 MaxEngineNumber = std::numeric_limits<qint32>::max();

const AsnObjectIdentifier UsmStats{1, 3, 6, 1, 6, 3, 15, 1, 1};
const AsnObjectIdentifier UnavailableContexts{1, 3, 6, 1, 6, 3, 12, 1, 4};
const AsnObjectIdentifier UnknownContexts{1, 3, 6, 1, 6, 3, 12, 1, 5};

/// The counters below usmStats, one of which a report names.
enum class UsmStat : quint32 {
    Other,
    UnsupportedSecLevels,
    NotInTimeWindows,
    UnknownUserNames,
    UnknownEngineIds,
    WrongDigests,
    DecryptionErrors,
};

UsmStat UsmStatOf(const AsnObjectIdentifier& oid)
{
    // The element right after the prefix picks the counter: 1.3.6.1.6.3.15.1.1.4.0 gives 4,
    // UnknownEngineIds. The size test keeps the index in range, and a number without a name here
    // ends in the default branch of JudgeReport().
    return oid.size() > UsmStats.size() && OidStartsWith(oid, UsmStats) ? UsmStat(oid[UsmStats.size()])
                                                                        : UsmStat::Other;
}

/// The key extension that each user of an agent's engine has been answered under, kept for the life of the program,
/// so that only the first request of a user to an agent has to try both. An engine ID is unique, and only an
/// authentic reply is remembered. The extension is a setting of each user in the agent, so two users of one engine
/// may differ.
class AnsweredExtensions {
public:
    static std::optional<KeyExtension> Of(const QByteArray& engineId, const UsmUser& user)
    {
        const std::scoped_lock lock(Mutex());
        const auto found = Map().find(KeyOf(engineId, user));
        return found == Map().end() ? std::nullopt : std::optional(found->second);
    }

    static void Remember(const QByteArray& engineId, const UsmUser& user, KeyExtension extension)
    {
        const std::scoped_lock lock(Mutex());
        Map().insert_or_assign(KeyOf(engineId, user), extension);
    }

    static void Forget(const QByteArray& engineId, const UsmUser& user)
    {
        const std::scoped_lock lock(Mutex());
        Map().erase(KeyOf(engineId, user));
    }

private:
    /// The protocol too, since a user given another one in the agent may be given another extension with it.
    using Key = std::tuple<QByteArray, QByteArray, PrivProtocol>;

    static Key KeyOf(const QByteArray& engineId, const UsmUser& user)
    {
        return {engineId, user.name, user.privProtocol};
    }

    // Created on first use and shared by all sessions, as is the map. Each access to the map holds
    // this lock.
    static std::mutex& Mutex()
    {
        static std::mutex mutex;
        return mutex;
    }

    static std::map<Key, KeyExtension>& Map()
    {
        static std::map<Key, KeyExtension> map;
        return map;
    }
};

qint32 MessageId(quint32 requestId, KeyExtension extension)
{
    // The lowest bit holds the extension: request 5 gives 10 under Blumenthal and 11 under Reeder.
    // The highest bit of the request ID is lost, and the result stays non-negative, as a message
    // ID has to be, only for request IDs below 2^30.
    return qint32(requestId << 1 | quint32(extension));
}

} // namespace

// A random start makes it unlikely that two sessions under the same key use the same salts.
UsmSession::UsmSession(UsmUser user) : m_user(std::move(user)), m_saltCounter(QRandomGenerator::system()->generate64())
{}

// Looks first at what this session was answered under, then at what the key settles by itself, and
// last at what other sessions have learned. An empty result means that either extension may be
// right.
std::optional<KeyExtension> UsmSession::Extension() const
{
    if (m_answeredExtension)
        return m_answeredExtension;
    if (!IsExtensionAmbiguous())
        return KeyExtension::Reeder; // As 3DES demands; the other keys are long enough.
    return AnsweredExtensions::Of(m_engineId, m_user);
}

bool UsmSession::IsExtensionAmbiguous() const
{
    const bool longAes = m_user.privProtocol == PrivProtocol::Aes192 || m_user.privProtocol == PrivProtocol::Aes256;
    // Measured before localization, which hashes to the same length again. A SHA-1 key of 20 bytes
    // is short of the 24 for AES-192 and so ambiguous; a hex key of 32 bytes is not.
    return longAes && m_user.privKey.size() < Usm::PrivKeyLength(m_user.privProtocol);
}

void UsmSession::DoubtExtension()
{
    if (!IsExtensionSettled())
        AnsweredExtensions::Forget(m_engineId, m_user);
}

QByteArray UsmSession::EncodeProbe(quint32 requestId)
{
    // Engine ID and user name stay empty and nothing is signed. An agent answers this with a
    // report that carries its own engine ID, boots and time. The extension plays no part, as
    // nothing is encrypted.
    V3Message probe{.id = MessageId(requestId, KeyExtension::Blumenthal), .reportable = true};
    probe.scopedPdu = *SnmpCodec::EncodeScopedPdu({.requestId = requestId}, {}, {});
    return SnmpCodec::EncodeV3(probe);
}

UsmSession::Verdict UsmSession::JudgeProbeAnswer(const V3Message& message, Time now)
{
    const std::optional<SNMP_PACKET> pdu = SnmpCodec::DecodeScopedPdu(message.scopedPdu);
    if (!pdu)
        return Ignore{Unusable::Undecodable};
    // A report without an engine ID would leave the session as ignorant as before.
    if (pdu->pduType != PduType::Report || message.engineId.isEmpty())
        return Ignore{Unusable::NotAResponse};
    AdoptEngine(message, now);
    return Resend{Reason::Rejected};
}

std::optional<QByteArray> UsmSession::Encode(const SNMP_PACKET& request, const SNMPv3_PARAMS& params,
                                             KeyExtension extension, Time now)
{
    // An empty setting means the context of the agent's own engine.
    const QByteArray& contextEngineId = params.contextEngineId.isEmpty() ? m_engineId : params.contextEngineId;
    const std::optional<QByteArray> pdu = SnmpCodec::EncodeScopedPdu(request, contextEngineId, params.contextName);
    if (!pdu)
        return std::nullopt;
    V3Message message{.id = MessageId(request.requestId, extension),
                      .reportable = true,
                      .engineId = m_engineId,
                      .engineBoots = m_engineBoots,
                      .engineTime = EngineTime(now),
                      .userName = m_user.name,
                      .scopedPdu = *pdu};
    if (!Authenticates())
        return SnmpCodec::EncodeV3(message);
    // The counter moves on with each encryption, so a request that is sent again gets a new salt.
    // Signing comes last because the digest covers the encrypted PDU and the salt.
    if (Encrypts() && !Usm::Encrypt(m_user.privProtocol, PrivKey(extension), ++m_saltCounter, message))
        return std::nullopt;
    return Usm::Sign(m_user.authProtocol, m_authKey, message);
}

UsmSession::Verdict UsmSession::Judge(const V3Message& message, QByteArrayView datagram, int timeWindow, Time now)
{
    const bool isOurs = message.engineId == m_engineId && message.userName == m_user.name;
    // A message that claims to be authentic has to prove it before its content is looked at. One
    // that makes no such claim goes on, since an agent that does not know the user or the engine
    // cannot sign its report.
    if (message.authenticated && !(isOurs && Usm::Verify(m_user.authProtocol, m_authKey, message, datagram)))
        return Ignore{Unusable::FailedAuthentication};
    std::optional<SNMP_PACKET> pdu = OpenPdu(message);
    if (!pdu)
        return Ignore{Unusable::Undecodable};
    // Reports leave here, before the level is compared, as they may rightly come at a lower level
    // than the request.
    if (pdu->pduType == PduType::Report)
        return JudgeReport(message, *pdu, now);

    // A response has to come at the very level of the request; a plain answer to a signed request
    // is refused below.
    const bool hasLevelAsked = message.authenticated == Authenticates() && message.encrypted == Encrypts();
    if (pdu->pduType != PduType::Response)
        return Ignore{Unusable::NotAResponse};
    if (pdu->requestId != RequestIdOf(message))
        return Ignore{Unusable::WrongRequestId};
    // Timeliness is part of authentication: a reply from outside the window may be a replay.
    if (!isOurs || !hasLevelAsked || (message.authenticated && !CheckTimeliness(message, timeWindow, now)))
        return Ignore{Unusable::FailedAuthentication};
    // Only now is the extension proven, as the reply has passed all the checks above.
    m_answeredExtension = ExtensionOf(message);
    if (IsExtensionAmbiguous())
        AnsweredExtensions::Remember(m_engineId, m_user, *m_answeredExtension);
    return std::move(*pdu);
}

UsmSession::Verdict UsmSession::JudgeReport(const V3Message& message, const SNMP_PACKET& report, Time now)
{
    // A report without bindings gets an empty OID and is handled as UsmStat::Other.
    const AsnObjectIdentifier counter = report.bindings.empty() ? AsnObjectIdentifier{} : report.bindings[0].name;
    switch (UsmStatOf(counter)) {
    case UsmStat::UnknownEngineIds:
        return JudgeProbeAnswer(message, now);
    case UsmStat::NotInTimeWindows:
        // A clock that is not authenticated must not replace the session's own, so the request
        // ends here.
        if (!message.authenticated)
            return Reason::NotInTimeWindow;
        // Believed even when it sets the clock back: it answers a request that is out, so it is no replay,
        // and not every agent counts its restarts.
        SetClock(message, now);
        return Resend{Reason::NotInTimeWindow};
    case UsmStat::UnsupportedSecLevels:
        return Reason::UnsupportedSecurityLevel;
    case UsmStat::UnknownUserNames:
        return Reason::UnknownUser;
    case UsmStat::WrongDigests:
        return Reason::WrongAuthentication;
    case UsmStat::DecryptionErrors:
        return Reason::WrongPrivacy;
    default:
        const bool aboutContext =
            OidStartsWith(counter, UnknownContexts) || OidStartsWith(counter, UnavailableContexts);
        return aboutContext ? Reason::UnknownContext : Reason::Rejected;
    }
}

// The ID of the message tells which extension its request was sent under, so replies to both
// attempts can be opened in any order.
std::optional<SNMP_PACKET> UsmSession::OpenPdu(const V3Message& message)
{
    if (!message.encrypted)
        return SnmpCodec::DecodeScopedPdu(message.scopedPdu);
    const std::optional<QByteArray> clear = Usm::Decrypt(m_user.privProtocol, PrivKey(ExtensionOf(message)), message);
    return clear ? SnmpCodec::DecodeScopedPdu(*clear) : std::nullopt;
}

QByteArray UsmSession::Localized(const QByteArray& key) const
{
    // With localization off the user has entered a key that already belongs to this engine.
    return m_user.localizeKeys ? Usm::LocalizeKey(m_user.authProtocol, key, m_engineId) : key;
}

const QByteArray& UsmSession::PrivKey(KeyExtension extension)
{
    QByteArray& key = m_privKeys[size_t(extension)];
    // Worked out at the first use and then kept, since the Reeder extension hashes a megabyte for
    // each piece. Empty stands for not yet worked out.
    if (key.isEmpty()) {
        key = Usm::FitKey(m_user.authProtocol, Localized(m_user.privKey), m_engineId,
                          Usm::PrivKeyLength(m_user.privProtocol), extension);
    }
    return key;
}

void UsmSession::AdoptEngine(const V3Message& message, Time now)
{
    // A second report from the same engine changes nothing, so the keys and a clock already
    // authenticated are kept.
    if (message.engineId == m_engineId)
        return;
    // Has to be set before Localized(), which reads it. The privacy keys and the answered
    // extension belong to the old engine and are dropped.
    m_engineId = message.engineId;
    m_authKey = Localized(m_user.authKey);
    m_privKeys = {};
    m_answeredExtension.reset();
    SetClock(message, now);
    // Has to follow SetClock(), which sets it to true. The time from a probe's answer is good
    // enough to send a request, but the first authenticated response replaces it.
    m_clockIsAuthentic = false;
}

void UsmSession::SetClock(const V3Message& message, Time now)
{
    m_engineBoots = message.engineBoots;
    m_engineTime = message.engineTime;
    m_clockReadAt = now;
    m_clockIsAuthentic = true;
}

qint32 UsmSession::EngineTime(Time now) const
{
    const qint64 elapsed = std::chrono::duration_cast<std::chrono::seconds>(now - m_clockReadAt).count();
    // The agent's clock is carried on from the last reading: 1000 read 30 seconds ago gives 1030.
    // The sum is made in 64 bits and held at the largest value that the field can take.
    return qint32(std::min<qint64>(m_engineTime + elapsed, MaxEngineNumber));
}

/// RFC 3414, section 3.2, step 7b.
bool UsmSession::CheckTimeliness(const V3Message& message, int timeWindow, Time now)
{
    // Pairs compare the boots first, so boots 3 at time 10 is newer than boots 2 at time 5000. A
    // newer message moves the clock and is then timely by itself, so this may run only after the
    // digest has been verified.
    if (!m_clockIsAuthentic ||
        std::pair(message.engineBoots, message.engineTime) > std::pair(m_engineBoots, m_engineTime))
        SetClock(message, now);
    // With a window of 150 and a clock read as 1100 a hundred seconds ago, the time now is 1200: a
    // message of 1100 is 100 behind and passes, one of 1040 is 160 behind and fails. An engine
    // whose boots have reached the maximum is never timely.
    return m_engineBoots != MaxEngineNumber && message.engineBoots == m_engineBoots &&
           EngineTime(now) - message.engineTime <= timeWindow;
}
