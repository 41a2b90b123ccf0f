#pragma once

#include "snmp/UdpSocket.h"
#include "snmp/UsmSession.h"

#include <platform/snmp/Snmp.h>

#include <map>
#include <mutex>
#include <thread>

/// The inside of CSnmp: keeps the requests that are out, repeats them, and matches what arrives to them.
///
/// On the wire a request has an id of the dispatcher's own, so callers' ids need not be unique, and a late
/// answer to an earlier step of a request matches nothing.
class RequestDispatcher {
public:
    struct Order {
        SNMP_PACKET packet;
        SNMPv3_PARAMS v3;
        std::chrono::milliseconds timeout;
        int retries;
        const void* owner;
        CSnmp::Completion completion;
    };

    RequestDispatcher();
    ~RequestDispatcher();

    bool CreateSocket();
    bool StartThread();
    void Close();
    bool IsOpen() const;

    bool Submit(Order order);
    void Cancel(const void* owner);

    /// A message that expects no answer.
    bool SendOnce(const SNMP_PACKET& packet);

private:
    using Time = UsmSession::Time;

    struct Request : Order {
        quint32 callerId = 0; ///< The packet holds the id on the wire.
        Time deadline{};      ///< Of this attempt.
        std::shared_ptr<UsmSession> session{};
        std::optional<KeyExtension> refusedExtension{};
        bool probing = false;
        bool underBothKeys = false; ///< This attempt went out under either key extension.
        int steps = 0;
        SnmpFailure::UnusableCounts unusable{};

        void Count(SnmpFailure::Unusable kind) { ++unusable[size_t(kind)]; }
    };

    void Run(const std::stop_token& stop);
    std::optional<std::chrono::milliseconds> HandleDueRequests();
    void OnSilence(Request& request);
    void OnDatagram(const UdpSocket::Datagram& datagram);
    void OnV3Message(const V3Message& message, const UdpSocket::Datagram& datagram);
    /// Charged to the request whose id it begins with, and else to every request to its sender.
    void OnUndecodable(const UdpSocket::Datagram& datagram);
    void OnKeyRefused(Request& request, KeyExtension extension);
    /// The request that the message answers. When there is none, the request that it names counts it as unusable; a
    /// message that names none that is out or was lately counts for every request to its sender.
    Request* Find(quint32 wireId, SnmpEndpoint sender, SnmpProtocolVersion version);
    bool IsRecentWireId(quint32 wireId) const;
    void CountFromPeer(SnmpEndpoint sender, SnmpFailure::Unusable kind);

    Request& Register(Request request);
    Request Unregister(Request& request);
    bool BeginAttempt(Request& request);
    bool Transmit(Request& request, KeyExtension extension);
    void BeginNextStep(Request& request, SnmpFailure::Reason ifEndless);
    void Succeed(Request& request, SNMP_PACKET reply);
    void Fail(Request& request, SnmpFailure::Reason reason);

    std::shared_ptr<UsmSession> SessionFor(const Request& request) const;
    void KeepSession(const Request& request);
    void DropSession(const Request& request);

    /// Recursive, because completions run under it and may send.
    mutable std::recursive_mutex m_mutex;
    std::unique_ptr<UdpSocket> m_socket;
    bool m_open = false;
    std::map<quint32, Request> m_requests;
    std::multimap<SnmpEndpoint, std::shared_ptr<UsmSession>> m_sessions; ///< Only those that were answered.
    quint32 m_lastWireId;
    Time m_sleepsUntil = Time::min(); ///< When the reading thread wakes by itself; the minimum while it works.
    std::jthread m_reader;
};
