#include "snmp/RequestDispatcher.h"

#include <QRandomGenerator>

namespace {

using Reason = SnmpFailure::Reason;
using Unusable = SnmpFailure::Unusable;
using SteadyClock = std::chrono::steady_clock;

/// Discovery, the clock and the other key extension take three; an agent that asks for more never stops.
constexpr int MaxSteps = 5;

/// How many of the last ids given out are known as this dispatcher's own, so that a late answer to a request that has
/// ended, or to an earlier step of one, is told from an answer that names no request. A million requests outlast
/// any time-out.
constexpr quint32 RecentWireIds = 1 << 20;

KeyExtension OtherThan(KeyExtension extension)
{
    return extension == KeyExtension::Reeder ? KeyExtension::Blumenthal : KeyExtension::Reeder;
}

} // namespace

RequestDispatcher::RequestDispatcher() : m_lastWireId(QRandomGenerator::system()->bounded(UsmSession::MaxRequestId)) {}

RequestDispatcher::~RequestDispatcher()
{
    Close();
}

bool RequestDispatcher::CreateSocket()
{
    Close();
    auto socket = std::make_unique<UdpSocket>();
    if (socket->Bind({}))
        return false;
    const std::scoped_lock lock(m_mutex);
    m_socket = std::move(socket);
    return true;
}

bool RequestDispatcher::StartThread()
{
    const std::scoped_lock lock(m_mutex);
    if (!m_socket || m_open)
        return m_open;
    try {
        m_reader = std::jthread([this](const std::stop_token& stop) { Run(stop); });
    } catch (const std::system_error&) {
        return false;
    }
    m_open = true;
    return true;
}

void RequestDispatcher::Close()
{
    m_reader = {}; // Stops and joins it.
    const std::scoped_lock lock(m_mutex);
    m_open = false;
    m_socket.reset();
    while (!m_requests.empty())
        Fail(m_requests.begin()->second, Reason::NotSent);
    m_sessions.clear();
}

bool RequestDispatcher::IsOpen() const
{
    const std::scoped_lock lock(m_mutex);
    return m_open;
}

bool RequestDispatcher::Submit(Order order)
{
    const std::scoped_lock lock(m_mutex);
    if (!m_open)
        return false;
    const quint32 callerId = order.packet.requestId;
    Request& request = Register({std::move(order), callerId});
    if (request.packet.version == SnmpProtocolVersion::V3)
        request.session = SessionFor(request);
    if (!BeginAttempt(request)) {
        Unregister(request);
        return false;
    }
    if (request.deadline < m_sleepsUntil)
        m_socket->Wake();
    return true;
}

void RequestDispatcher::Cancel(const void* owner)
{
    const std::scoped_lock lock(m_mutex);
    std::erase_if(m_requests, [owner](const auto& entry) { return entry.second.owner == owner; });
}

bool RequestDispatcher::SendOnce(const SNMP_PACKET& packet)
{
    const std::optional<QByteArray> datagram = SnmpCodec::Encode(packet);
    const std::scoped_lock lock(m_mutex);
    return datagram && m_socket && m_socket->Send(*datagram, packet.peer);
}

void RequestDispatcher::Run(const std::stop_token& stop)
{
    const std::stop_callback wake(stop, [this] { m_socket->Wake(); });
    std::optional<UdpSocket::Datagram> datagram;
    while (!stop.stop_requested()) {
        std::unique_lock lock(m_mutex);
        m_sleepsUntil = Time::min();
        if (datagram)
            OnDatagram(*datagram);
        const auto limit = HandleDueRequests();
        lock.unlock();
        datagram = m_socket->Receive(limit);
    }
}

/// Gives the time until the next one is due.
std::optional<std::chrono::milliseconds> RequestDispatcher::HandleDueRequests()
{
    // Searched anew each time, because a completion may add and cancel requests.
    while (!m_requests.empty()) {
        Request& first =
            std::ranges::min_element(m_requests, {}, [](const auto& entry) { return entry.second.deadline; })->second;
        const Time now = SteadyClock::now();
        if (first.deadline > now) {
            m_sleepsUntil = first.deadline;
            return std::chrono::ceil<std::chrono::milliseconds>(m_sleepsUntil - now);
        }
        OnSilence(first);
    }
    m_sleepsUntil = Time::max();
    return std::nullopt;
}

void RequestDispatcher::OnSilence(Request& request)
{
    if (request.retries-- > 0) {
        if (request.session)
            request.session->DoubtExtension();
        if (!BeginAttempt(request))
            Fail(request, Reason::NotSent);
    } else if (request.refusedExtension) {
        Fail(request, Reason::WrongPrivacy);
    } else {
        const bool onlyProbeAnswered = request.steps > 0 && !request.session->WasAnswered();
        Fail(request, onlyProbeAnswered ? Reason::Ignored : Reason::Timeout);
    }
}

void RequestDispatcher::OnDatagram(const UdpSocket::Datagram& datagram)
{
    if (std::optional<SNMP_PACKET> packet = SnmpCodec::Decode(datagram.bytes)) {
        Request* request = Find(packet->requestId, datagram.sender, packet->version);
        if (request && packet->pduType == PduType::Response)
            Succeed(*request, std::move(*packet));
        else if (request)
            request->Count(Unusable::NotAResponse);
    } else if (const std::optional<V3Message> message = SnmpCodec::DecodeV3(datagram.bytes)) {
        OnV3Message(*message, datagram);
    } else {
        OnUndecodable(datagram);
    }
}

void RequestDispatcher::OnUndecodable(const UdpSocket::Datagram& datagram)
{
    const std::optional<SnmpCodec::Heading> heading = SnmpCodec::DecodeHeading(datagram.bytes);
    if (!heading)
        return CountFromPeer(datagram.sender, Unusable::Undecodable);
    const bool isV3 = heading->version == SnmpProtocolVersion::V3;
    const quint32 wireId = isV3 ? UsmSession::RequestIdOf(heading->id) : quint32(heading->id);
    if (Request* request = Find(wireId, datagram.sender, heading->version))
        request->Count(Unusable::Undecodable);
}

void RequestDispatcher::OnV3Message(const V3Message& message, const UdpSocket::Datagram& datagram)
{
    Request* request = Find(UsmSession::RequestIdOf(message), datagram.sender, SnmpProtocolVersion::V3);
    if (!request)
        return;
    UsmSession& session = *request->session;
    const Time now = SteadyClock::now();
    UsmSession::Verdict verdict = request->probing
                                      ? session.JudgeProbeAnswer(message, now)
                                      : session.Judge(message, datagram.bytes, request->v3.timeWindow, now);
    if (auto* reply = std::get_if<SNMP_PACKET>(&verdict)) {
        KeepSession(*request);
        Succeed(*request, std::move(*reply));
    } else if (const auto* resend = std::get_if<UsmSession::Resend>(&verdict)) {
        BeginNextStep(*request, resend->ifEndless);
    } else if (const auto* reason = std::get_if<Reason>(&verdict)) {
        if (*reason == Reason::WrongPrivacy && !session.IsExtensionSettled()) {
            session.DoubtExtension();
            OnKeyRefused(*request, UsmSession::ExtensionOf(message));
        } else {
            Fail(*request, *reason);
        }
    } else {
        request->Count(std::get<UsmSession::Ignore>(verdict).why);
    }
}

void RequestDispatcher::OnKeyRefused(Request& request, KeyExtension extension)
{
    const std::optional<KeyExtension> refusedBefore = std::exchange(request.refusedExtension, extension);
    if (refusedBefore == extension)
        return; // The agent said it twice.
    if (refusedBefore)
        Fail(request, Reason::WrongPrivacy);
    else if (!request.underBothKeys)
        BeginNextStep(request, Reason::WrongPrivacy);
    // Else the other is on its way.
}

RequestDispatcher::Request* RequestDispatcher::Find(quint32 wireId, SnmpEndpoint sender, SnmpProtocolVersion version)
{
    const auto found = m_requests.find(wireId);
    if (found == m_requests.end()) {
        if (IsRecentWireId(wireId))
            return nullptr; // It belongs to the request that had the id, which has ended.
        for (auto& [id, request] : m_requests) {
            if (request.packet.peer == sender)
                request.Count(request.packet.version == version ? Unusable::WrongRequestId : Unusable::WrongVersion);
        }
        return nullptr;
    }
    Request& request = found->second;
    if (request.packet.peer != sender)
        request.Count(Unusable::WrongSender);
    else if (request.packet.version != version)
        request.Count(Unusable::WrongVersion);
    else
        return &request;
    return nullptr;
}

bool RequestDispatcher::IsRecentWireId(quint32 wireId) const
{
    if (wireId == 0 || wireId > UsmSession::MaxRequestId)
        return false;
    const quint32 age = (m_lastWireId + UsmSession::MaxRequestId - wireId) % UsmSession::MaxRequestId;
    return age < RecentWireIds;
}

void RequestDispatcher::CountFromPeer(SnmpEndpoint sender, Unusable kind)
{
    for (auto& [id, request] : m_requests) {
        if (request.packet.peer == sender)
            request.Count(kind);
    }
}

RequestDispatcher::Request& RequestDispatcher::Register(Request request)
{
    m_lastWireId = m_lastWireId % UsmSession::MaxRequestId + 1;
    request.packet.requestId = m_lastWireId;
    return m_requests.emplace(m_lastWireId, std::move(request)).first->second;
}

RequestDispatcher::Request RequestDispatcher::Unregister(Request& request)
{
    return std::move(m_requests.extract(request.packet.requestId).mapped());
}

bool RequestDispatcher::BeginAttempt(Request& request)
{
    const Time now = SteadyClock::now();
    request.deadline = now + request.timeout;
    request.probing = request.session && !request.session->KnowsEngine();

    std::optional<KeyExtension> extension = KeyExtension::Blumenthal;
    if (request.refusedExtension)
        extension = OtherThan(*request.refusedExtension);
    else if (request.session && !request.probing)
        extension = request.session->Extension();

    // Under the wrong key the agent reads nothing but noise, so the request is done at most once, and the key that
    // it answers to costs no wait.
    request.underBothKeys = !extension;
    if (extension)
        return Transmit(request, *extension);
    return Transmit(request, KeyExtension::Blumenthal) && Transmit(request, KeyExtension::Reeder);
}

bool RequestDispatcher::Transmit(Request& request, KeyExtension extension)
{
    std::optional<QByteArray> datagram;
    if (!request.session)
        datagram = SnmpCodec::Encode(request.packet);
    else if (request.probing)
        datagram = UsmSession::EncodeProbe(request.packet.requestId);
    else
        datagram = request.session->Encode(request.packet, request.v3, extension, SteadyClock::now());
    return datagram && m_socket->Send(*datagram, request.packet.peer);
}

void RequestDispatcher::BeginNextStep(Request& request, Reason ifEndless)
{
    if (++request.steps > MaxSteps)
        return Fail(request, ifEndless);
    Request& renewed = Register(Unregister(request));
    if (!BeginAttempt(renewed))
        Fail(renewed, Reason::NotSent);
}

void RequestDispatcher::Succeed(Request& request, SNMP_PACKET reply)
{
    const Request ended = Unregister(request);
    reply.requestId = ended.callerId;
    reply.peer = ended.packet.peer;
    ended.completion(std::move(reply));
}

void RequestDispatcher::Fail(Request& request, Reason reason)
{
    const Request ended = Unregister(request);
    DropSession(ended); // The agent may have been replaced: the next request starts afresh.
    ended.completion(SnmpFailure{ended.callerId, reason, ended.unusable});
}

std::shared_ptr<UsmSession> RequestDispatcher::SessionFor(const Request& request) const
{
    for (auto [entry, end] = m_sessions.equal_range(request.packet.peer); entry != end; ++entry) {
        if (entry->second->User() == request.v3.user)
            return entry->second;
    }
    return std::make_shared<UsmSession>(request.v3.user);
}

void RequestDispatcher::KeepSession(const Request& request)
{
    DropSession(request);
    m_sessions.emplace(request.packet.peer, request.session);
}

void RequestDispatcher::DropSession(const Request& request)
{
    if (!request.session)
        return;
    for (auto [entry, end] = m_sessions.equal_range(request.packet.peer); entry != end; ++entry) {
        if (entry->second->User() == request.v3.user) {
            m_sessions.erase(entry);
            return;
        }
    }
}
