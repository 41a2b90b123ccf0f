#pragma once

#include "support/SnmpPeers.h"

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <thread>

class UdpSocket;

/// An SNMPv1 and SNMPv2c agent on a thread of its own, for exact values and for misbehaviour. It answers GET,
/// GETNEXT and SET from a table of objects. All its functions may be called while it runs.
class ScriptedAgent {
public:
    enum class Fault {
        Drop,
        Delay, ///< The reply is held until ReleaseDelayed().
        Duplicate,
        TooBig,
        Loop, ///< A GETNEXT is answered with the first object, whatever it asked.
        Garbage,
        /// A GETNEXT that asks past the last object (SNMPv2c) is answered with one made up after it: the same OID but
        /// for its last sub-identifier, which is one more. Requests that meet it are counted, not kept.
        Endless,
    };

    /// Runs on the agent's thread, and may change the reply and call the agent. False leaves the request unanswered.
    using Interceptor = std::function<bool(SNMP_PACKET& reply)>;

    explicit ScriptedAgent(SnmpEndpoint endpoint = {Loopback, 0});
    ~ScriptedAgent();

    SnmpEndpoint Endpoint() const;
    quint16 Port() const { return Endpoint().port; }

    /// Each community has its own objects; one that has none is not answered, except "public".
    void Set(const QString& oid, const AsnAny& value, const QByteArray& community = "public");
    void Remove(const QString& oid, const QByteArray& community = "public");
    AsnAny Get(const QString& oid, const QByteArray& community = "public") const;

    /// Applies to the next `count` requests, after the faults that are already waiting.
    void Misbehave(Fault fault, int count = 1);
    void ReleaseDelayed();

    /// Requests with more bindings are answered tooBig.
    void SetMaxBindings(size_t count);
    /// Answers at most `answersPerSecond` requests a second, as a real device's agent does; 0 answers at once.
    void SetPace(int answersPerSecond);
    void Intercept(Interceptor interceptor);

    /// All that have arrived, answered or not.
    std::vector<SNMP_PACKET> Requests() const;
    int RequestCount() const;

    /// Sends any message, such as a trap, to `packet.peer` from the agent's port.
    void Send(const SNMP_PACKET& packet) const;
    void SendBytes(const QByteArray& bytes, SnmpEndpoint destination) const;

private:
    using Objects = std::map<AsnObjectIdentifier, AsnAny>;

    void Run(const std::stop_token& stop);
    void WaitForTurn();
    void Handle(const SNMP_PACKET& request);
    std::optional<Fault> TakeFault();
    static SNMP_PACKET Answer(const SNMP_PACKET& request, Objects& objects);
    static void MakeUpObjects(SNMP_PACKET& reply);

    const std::unique_ptr<UdpSocket> m_socket;
    mutable std::recursive_mutex m_mutex;
    std::map<QByteArray, Objects> m_views{{"public", {}}};
    std::vector<std::pair<Fault, int>> m_faults;
    std::vector<SNMP_PACKET> m_delayed;
    std::vector<SNMP_PACKET> m_requests;
    int m_requestsNotKept = 0;
    size_t m_maxBindings = SIZE_MAX;
    std::chrono::steady_clock::duration m_answerInterval{};
    std::chrono::steady_clock::time_point m_nextAnswer; ///< Of the agent's thread.
    Interceptor m_interceptor;
    std::jthread m_thread;
};
