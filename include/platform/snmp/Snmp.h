#pragma once

#include <platform/snmp/SnmpPacket.h>
#include <platform/snmp/SnmpV3Settings.h>
#include <platform/system/UserEvent.h>

#include <array>
#include <atomic>
#include <chrono>
#include <functional>
#include <memory>

class QObject;
class RequestDispatcher;

/// Why a request ended without a reply.
struct SnmpFailure {
    enum class Reason {
        Timeout,
        NotSent,
        UnknownUser,
        WrongAuthentication,
        WrongPrivacy,
        UnsupportedSecurityLevel,
        UnknownContext,
        NotInTimeWindow,
        Rejected,
        Ignored, ///< An SNMPv3 agent told its engine ID and then kept silent.
    };

    /// What was wrong with a datagram that came for a request, with its id, or from its agent when the datagram
    /// named no request, and was not used.
    enum class Unusable {
        Undecodable,
        WrongRequestId,
        WrongSender,
        WrongVersion,
        NotAResponse,
        FailedAuthentication,
        Kinds ///< Their number.
    };
    using UnusableCounts = std::array<int, size_t(Unusable::Kinds)>;

    quint32 requestId = 0;
    Reason reason = Reason::Timeout;
    UnusableCounts unusable{}; ///< Of each kind, what arrived while the request was out.

    /// Sentences to show behind the caller's own "timed out" text; empty for a plain time-out in which nothing
    /// unusable arrived.
    QString Explanation() const;

    /// `text`, followed by the explanation when there is one.
    QString Explain(const QString& text) const;
};

/// Every request that was sent ends with exactly one of these, which carries the request's id. A reply
/// is always a Response PDU from the address and port asked, in the version asked.
using SnmpReplyEvent = UserEvent<2000, SNMP_PACKET>;
using SnmpTimeoutEvent = UserEvent<2002, SnmpFailure>;

/// The SNMP engine: one socket, and one thread that reads it and repeats requests. Opening and closing
/// belong to its owner's thread; everything else may be called from any thread.
class CSnmp {
public:
    using Outcome = std::variant<SNMP_PACKET, SnmpFailure>;
    using Completion = std::function<void(Outcome)>;

    static constexpr quint16 DefaultAgentPort = 161;

    /// The engine that the device windows share, or null. Its owner sets it; its destructor clears it.
    static CSnmp* m_pSnmpManager;

    /// A request's id is `++CSnmp::m_iNewRequestID`.
    static std::atomic<quint32> m_iNewRequestID;

    CSnmp();
    CSnmp(const CSnmp&) = delete;
    CSnmp& operator=(const CSnmp&) = delete;
    ~CSnmp();

    bool CreateSnmpSocket();
    bool StartSnmpReadThread();

    /// Both of these, reporting a failure to the user.
    bool Open();

    /// Ends the reading thread. Requests that are out end as NotSent, and new ones are refused.
    void CloseSnmpSocket();
    bool IsOpen() const;

    /// The port that callers put into their destinations.
    quint16 AgentPort() const { return m_agentPort; }
    void SetAgentPort(quint16 port) { m_agentPort = port; }

    /// Sends a GET, GETNEXT or SET to `packet.peer`; a SnmpReplyEvent or SnmpTimeoutEvent is later posted to
    /// `notifyWnd`. False when it could not be sent, and then nothing is posted.
    [[nodiscard]] bool SendSnmpPacket2(const SNMP_PACKET& packet, int timeoutSeconds, int retries, QObject* notifyWnd,
                                       const SNMPv3_PARAMS& v3 = {});

    /// Drops the window's requests and the events already posted for them. Its destructor must call this.
    void ForgetNotifyWnd(QObject* notifyWnd);

    /// The same without events. `completion` runs on the reading thread with the engine locked: it may send
    /// again, but must be brief. After Cancel(owner) returns, none of the owner's completions runs.
    [[nodiscard]] bool Send(const SNMP_PACKET& packet, int timeoutSeconds, int retries, const SNMPv3_PARAMS& v3,
                            const void* owner, Completion completion);
    void Cancel(const void* owner);

    /// Hundredths of a second since the engine was made.
    quint32 GetSysUpTime() const;

    /// The agent address in the trap is this machine's, as the destination sees it.
    bool Sendv1TrapPacket(SnmpEndpoint destination, const QByteArray& community, const SnmpVarBindList& bindings,
                          const AsnObjectIdentifier& enterprise, quint32 generic, quint32 specific, quint32 upTime);

    /// sysUpTime.0 and snmpTrapOID.0 are put in front of the bindings.
    bool Sendv2TrapPacket(SnmpEndpoint destination, const QByteArray& community, const SnmpVarBindList& bindings,
                          const AsnObjectIdentifier& trapOid, quint32 upTime);

    /// "1.3.6.1"
    static QString OidToString(const AsnObjectIdentifier& oid);

    /// Up to 128 decimal numbers with dots between them, and perhaps one in front.
    static std::optional<AsnObjectIdentifier> StringToOid(const QString& text);

    /// How the bytes of an octet string are shown.
    enum class OctetDisplay {
        /// As text when every byte is printable: valid UTF-8 without control characters but for a final line break,
        /// shown as "\r\n", "\n" or "\r", and a final zero byte, shown as U+2400; else in hexadecimal. A text that
        /// would be read otherwise is shown in quotes.
        TextWhenPrintable,
        Hex, ///< As an object whose syntax shows them so, such as a MAC address.
    };

    /// Numbers, TimeTicks too, are plain decimal. A string is its text or "0x00 1B 2C", as `octets` says. A malformed
    /// value is "Malformed: " and its bytes: "Malformed: 0xFF FF FF FF FF". StringToAsnAny() gives the same value back.
    static QString AsnAnyToString(const AsnAny& value, OctetDisplay octets = OctetDisplay::TextWhenPrintable);

    /// Nothing when the text is not a value of that type.
    static std::optional<AsnAny> StringToAsnAny(const QString& text, AsnType type);

    static QString ValueTypeToString(AsnType type);
    static QString ErrorStatusToString(SnmpError status);

    /// Whether values of the type are numbers.
    static bool IsChartType(AsnType type);

private:
    const std::unique_ptr<RequestDispatcher> m_dispatcher;
    const std::chrono::steady_clock::time_point m_start = std::chrono::steady_clock::now();
    std::atomic<quint16> m_agentPort = DefaultAgentPort;
};
