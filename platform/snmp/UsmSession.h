#pragma once

#include "snmp/UsmCrypto.h"

#include <platform/snmp/Snmp.h>

#include <array>
#include <chrono>

/// What is known of one agent's SNMPv3 engine, and the keys of one user for it. It turns requests into
/// datagrams and judges what comes back.
///
/// A message's id is twice its request's id, plus one under the Reeder key extension. So an answer says
/// under which key the request went out, however late it comes.
class UsmSession {
public:
    using Time = std::chrono::steady_clock::time_point;

    static constexpr quint32 MaxRequestId = 0x3FFFFFFF;

    /// The message is not to be used, for this reason.
    struct Ignore {
        SnmpFailure::Unusable why;
    };

    /// The session has learnt something; the request is to be sent anew.
    struct Resend {
        SnmpFailure::Reason ifEndless;
    };

    using Verdict = std::variant<Ignore, Resend, SNMP_PACKET, SnmpFailure::Reason>;

    explicit UsmSession(UsmUser user);

    static quint32 RequestIdOf(qint32 messageId) { return quint32(messageId) >> 1; }
    static quint32 RequestIdOf(const V3Message& message) { return RequestIdOf(message.id); }
    static KeyExtension ExtensionOf(const V3Message& message) { return KeyExtension(message.id & 1); }

    const UsmUser& User() const { return m_user; }
    bool KnowsEngine() const { return !m_engineId.isEmpty(); }
    bool WasAnswered() const { return m_answeredExtension.has_value(); }

    /// The key extension to use; nothing while it matters and neither this session nor an earlier one of its user has
    /// seen which the agent's engine takes for that user.
    std::optional<KeyExtension> Extension() const;

    /// True once this session has seen which key extension the agent takes, or when it does not matter.
    bool IsExtensionSettled() const { return WasAnswered() || !IsExtensionAmbiguous(); }

    /// The agent was silent or refused the key: what an earlier session saw of its engine may no longer hold.
    void DoubtExtension();

    /// Asks for the agent's engine ID and clock.
    static QByteArray EncodeProbe(quint32 requestId);
    Verdict JudgeProbeAnswer(const V3Message& message, Time now);

    std::optional<QByteArray> Encode(const SNMP_PACKET& request, const SNMPv3_PARAMS& params, KeyExtension extension,
                                     Time now);
    Verdict Judge(const V3Message& message, QByteArrayView datagram, int timeWindow, Time now);

private:
    bool IsExtensionAmbiguous() const;
    bool Authenticates() const { return m_user.authProtocol != AuthProtocol::None; }
    bool Encrypts() const { return Authenticates() && m_user.privProtocol != PrivProtocol::None; }
    QByteArray Localized(const QByteArray& key) const;
    const QByteArray& PrivKey(KeyExtension extension);
    void AdoptEngine(const V3Message& message, Time now);
    void SetClock(const V3Message& message, Time now);
    qint32 EngineTime(Time now) const;
    bool CheckTimeliness(const V3Message& message, int timeWindow, Time now);
    std::optional<SNMP_PACKET> OpenPdu(const V3Message& message);
    Verdict JudgeReport(const V3Message& message, const SNMP_PACKET& report, Time now);

    const UsmUser m_user;
    QByteArray m_engineId;
    QByteArray m_authKey;
    std::array<QByteArray, 2> m_privKeys; ///< By key extension, made on first use.
    std::optional<KeyExtension> m_answeredExtension;
    quint64 m_saltCounter;

    qint32 m_engineBoots = 0;
    qint32 m_engineTime = 0; ///< As it was at m_clockReadAt.
    Time m_clockReadAt;
    bool m_clockIsAuthentic = false;
};
