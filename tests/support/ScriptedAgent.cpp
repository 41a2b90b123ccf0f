/*
 * Answers SNMP requests over UDP from tables that a test may change meanwhile. The agent's thread
 * decodes a datagram, waits for its turn and calls Handle(), which records the request, takes a
 * waiting fault, builds the reply and then sends, holds, spoils or drops it. Tables, faults,
 * limits and records share one mutex. It is recursive because the interceptor runs while it is
 * held and may call the agent's functions.
 */
#include "support/ScriptedAgent.h"

#include "snmp/SnmpCodec.h"
#include "snmp/UdpSocket.h"

#include <algorithm>

namespace {

// The request itself becomes the reply, so its community, peer and bindings go back as they came.
// `index` counts bindings from 1; 0 blames none, as for tooBig.
SNMP_PACKET ErrorReply(SNMP_PACKET request, SnmpError status, size_t index)
{
    request.pduType = PduType::Response;
    request.errorStatus = status;
    request.errorIndex = int(index);
    return request;
}

} // namespace

ScriptedAgent::ScriptedAgent(SnmpEndpoint endpoint) : m_socket(std::make_unique<UdpSocket>())
{
    // Bound before the thread starts, so that Port() is known once the constructor returns and a
    // failure leaves no thread behind.
    if (const std::error_code error = m_socket->Bind(endpoint))
        throw std::system_error(error);
    m_thread = std::jthread([this](const std::stop_token& stop) { Run(stop); });
}

// m_thread is declared last and so destroyed first: it asks for the stop and joins while the
// socket and the tables still exist. The destructor stands here because UdpSocket is incomplete in
// the header.
ScriptedAgent::~ScriptedAgent() = default;

SnmpEndpoint ScriptedAgent::Endpoint() const
{
    return m_socket->Local();
}

void ScriptedAgent::Set(const QString& oid, const AsnAny& value, const QByteArray& community)
{
    const std::scoped_lock lock(m_mutex);
    m_views[community][Oid(oid)] = value;
}

void ScriptedAgent::Remove(const QString& oid, const QByteArray& community)
{
    const std::scoped_lock lock(m_mutex);
    // An unknown community throws std::out_of_range. An unknown OID is ignored here, whereas Get()
    // throws for it as well.
    m_views.at(community).erase(Oid(oid));
}

AsnAny ScriptedAgent::Get(const QString& oid, const QByteArray& community) const
{
    const std::scoped_lock lock(m_mutex);
    return m_views.at(community).at(Oid(oid));
}

void ScriptedAgent::Misbehave(Fault fault, int count)
{
    const std::scoped_lock lock(m_mutex);
    m_faults.emplace_back(fault, count);
}

void ScriptedAgent::ReleaseDelayed()
{
    const std::scoped_lock lock(m_mutex);
    // The list is emptied as it is taken, so a held reply goes out once, in the order of arrival
    // and without meeting the interceptor again.
    for (const SNMP_PACKET& reply : std::exchange(m_delayed, {}))
        Send(reply);
}

void ScriptedAgent::SetMaxBindings(size_t count)
{
    const std::scoped_lock lock(m_mutex);
    m_maxBindings = count;
}

void ScriptedAgent::SetPace(int answersPerSecond)
{
    const std::scoped_lock lock(m_mutex);
    // 50 answers a second make an interval of 20 ms. Zero or less makes an empty interval, at
    // which WaitForTurn() returns at once.
    m_answerInterval = answersPerSecond > 0
                           ? std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::seconds(1)) /
                                 answersPerSecond
                           : std::chrono::steady_clock::duration{};
}

void ScriptedAgent::Intercept(Interceptor interceptor)
{
    const std::scoped_lock lock(m_mutex);
    m_interceptor = std::move(interceptor);
}

std::vector<SNMP_PACKET> ScriptedAgent::Requests() const
{
    const std::scoped_lock lock(m_mutex);
    return m_requests;
}

int ScriptedAgent::RequestCount() const
{
    const std::scoped_lock lock(m_mutex);
    return int(m_requests.size()) + m_requestsNotKept;
}

void ScriptedAgent::Send(const SNMP_PACKET& packet) const
{
    SendBytes(SnmpCodec::Encode(packet).value(), packet.peer);
}

void ScriptedAgent::SendBytes(const QByteArray& bytes, SnmpEndpoint destination) const
{
    m_socket->Send(bytes, destination);
}

void ScriptedAgent::Run(const std::stop_token& stop)
{
    // A stop request alone would not end a Receive() that is waiting; the callback wakes it, and
    // the loop then sees the request.
    const std::stop_callback wake(stop, [this] { m_socket->Wake(); });
    while (!stop.stop_requested()) {
        const auto datagram = m_socket->Receive();
        // A datagram that cannot be decoded is passed over: it is not counted and uses up no
        // fault.
        if (auto request = datagram ? SnmpCodec::Decode(datagram->bytes) : std::nullopt) {
            request->peer = datagram->sender;
            WaitForTurn();
            Handle(*request);
        }
    }
}

void ScriptedAgent::WaitForTurn()
{
    std::chrono::steady_clock::duration interval;
    {
        const std::scoped_lock lock(m_mutex);
        interval = m_answerInterval;
    }
    if (interval == std::chrono::steady_clock::duration{})
        return;
    // Unlocked, so that the test may call the agent meanwhile. A request that waited long is not made up for later.
    const auto now = std::chrono::steady_clock::now();
    // With 20 ms between answers and the next one due at 100, a request at 105 is answered at once
    // and moves the due time to 125; one at 110 then waits until 125.
    m_nextAnswer = std::max(m_nextAnswer, now);
    std::this_thread::sleep_until(m_nextAnswer);
    m_nextAnswer += interval;
}

void ScriptedAgent::Handle(const SNMP_PACKET& request)
{
    const std::scoped_lock lock(m_mutex);
    // Taken before the community is looked up, so a request that gets no answer for its community
    // uses up a fault too.
    const std::optional<Fault> fault = TakeFault();
    if (fault == Fault::Endless)
        ++m_requestsNotKept;
    else
        m_requests.push_back(request);
    const auto view = m_views.find(request.community);
    if (view == m_views.end() || fault == Fault::Drop)
        return;

    SNMP_PACKET asked = request;
    // Asking for what follows 0.0 makes the ordinary lookup in Answer() find the table's first
    // object, for each binding.
    if (fault == Fault::Loop && asked.pduType == PduType::GetNext)
        std::ranges::fill(asked.bindings, SnmpVarBind{{0, 0}});
    const bool tooBig = fault == Fault::TooBig || request.bindings.size() > m_maxBindings;
    SNMP_PACKET reply = tooBig ? ErrorReply(request, SnmpError::TooBig, 0) : Answer(asked, view->second);
    if (fault == Fault::Endless && request.pduType == PduType::GetNext)
        MakeUpObjects(reply);
    // The interceptor comes before the faults below, so its changes are also in a held, doubled or
    // cut reply.
    if (m_interceptor && !m_interceptor(reply))
        return;

    if (fault == Fault::Delay)
        return m_delayed.push_back(reply);
    // Three bytes are cut off the end, so the message is shorter than the length it states at its
    // start.
    if (fault == Fault::Garbage)
        return SendBytes(SnmpCodec::Encode(reply).value().chopped(3), reply.peer);
    Send(reply);
    if (fault == Fault::Duplicate)
        Send(reply);
}

std::optional<ScriptedAgent::Fault> ScriptedAgent::TakeFault()
{
    // Entries that are used up go first, so the front one still has requests to meet. Drop with a
    // count of 2, then Delay, gives Drop, Drop, Delay and then none.
    std::erase_if(m_faults, [](const auto& waiting) { return waiting.second <= 0; });
    if (m_faults.empty())
        return std::nullopt;
    --m_faults.front().second;
    return m_faults.front().first;
}

SNMP_PACKET ScriptedAgent::Answer(const SNMP_PACKET& request, Objects& objects)
{
    const bool isV1 = request.version == SnmpProtocolVersion::V1;
    const bool isNext = request.pduType == PduType::GetNext;
    const bool isSet = request.pduType == PduType::Set;
    SNMP_PACKET reply = request;
    reply.pduType = PduType::Response;
    for (size_t i = 0; i < reply.bindings.size(); ++i) {
        SnmpVarBind& binding = reply.bindings[i];
        // GETNEXT takes the first name after the one asked, whether or not that one exists; GET
        // and SET need the exact name.
        const auto found = isNext ? objects.upper_bound(binding.name) : objects.find(binding.name);
        if (found == objects.end()) {
            // SNMPv1 has no exception values, so a miss fails the whole request; a miss in the
            // second binding gives index 2. In v2c a GET or GETNEXT marks just that binding and
            // goes on. SET creates no objects.
            if (isV1 || isSet)
                return ErrorReply(request, isV1 ? SnmpError::NoSuchName : SnmpError::NotWritable, i + 1);
            binding.value = AsnAny::Empty(isNext ? AsnType::EndOfMibView : AsnType::NoSuchObject);
        } else if (!isSet) {
            binding = {found->first, found->second};
        } else if (binding.value.Type() != found->second.Type()) {
            return ErrorReply(request, isV1 ? SnmpError::BadValue : SnmpError::WrongType, i + 1);
        }
    }
    // Written after the loop has checked every binding, so a SET that fails at one of them changes
    // nothing.
    if (isSet) {
        for (const SnmpVarBind& binding : reply.bindings)
            objects[binding.name] = binding.value;
    }
    return reply;
}

void ScriptedAgent::MakeUpObjects(SNMP_PACKET& reply)
{
    for (SnmpVarBind& binding : reply.bindings) {
        // Answer() gives this value just for a v2c GETNEXT past the end. If 1.3.6.1.9 was asked,
        // the reply names 1.3.6.1.10, and asking for that leads to 1.3.6.1.11, so a walk finds no
        // end.
        if (binding.value.Type() != AsnType::EndOfMibView)
            continue;
        // back() needs at least one sub-identifier; an empty name thus becomes 2.
        if (binding.name.empty())
            binding.name = {1};
        ++binding.name.back();
        binding.value = AsnAny::Integer(1);
    }
}
