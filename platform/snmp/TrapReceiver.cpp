#include <platform/snmp/TrapReceiver.h>

#include "snmp/SnmpCodec.h"
#include "snmp/UdpSocket.h"

#include <platform/system/UserEvent.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QPointer>

namespace {

using TrapsWaitingEvent = UserEvent<2001>;

constexpr size_t MaxQueuedTraps = 20'000;
constexpr qsizetype MaxQueuedBytes = 16 * 1024 * 1024;
constexpr std::chrono::milliseconds SliceLength(15);

bool IsTrap(const SNMP_PACKET& packet)
{
    if (packet.version == SnmpProtocolVersion::V1)
        return packet.pduType == PduType::TrapV1 && packet.trap.generic <= SnmpV1Trap::EnterpriseSpecific;
    return packet.pduType == PduType::TrapV2;
}

} // namespace

TrapReceiver::TrapReceiver(Handler handler, QObject* parent) : QObject(parent), m_handler(std::move(handler))
{
    m_nextSlice.setSingleShot(true);
    connect(&m_nextSlice, &QTimer::timeout, this, &TrapReceiver::DeliverSlice);
}

TrapReceiver::~TrapReceiver()
{
    Close();
}

std::error_code TrapReceiver::Listen(SnmpEndpoint local)
{
    Close();
    auto socket = std::make_unique<UdpSocket>();
    if (const std::error_code error = socket->Bind(local))
        return error;
    m_socket = std::move(socket);
    m_reader = std::jthread([this](const std::stop_token& stop) { Read(stop); });
    return {};
}

void TrapReceiver::Close()
{
    m_reader = {}; // Stops and joins it.
    m_socket.reset();
    m_queue.clear();
    m_queuedBytes = 0;
    m_announced = false;
}

quint16 TrapReceiver::Port() const
{
    return m_socket ? m_socket->Local().port : 0;
}

void TrapReceiver::customEvent(QEvent* event)
{
    if (TrapsWaitingEvent::From(event))
        m_nextSlice.start();
}

void TrapReceiver::Read(const std::stop_token& stop)
{
    const std::stop_callback wake(stop, [this] { m_socket->Wake(); });
    while (!stop.stop_requested()) {
        const std::optional<UdpSocket::Datagram> datagram = m_socket->Receive();
        if (!datagram)
            continue;
        const std::scoped_lock lock(m_mutex);
        if (m_queue.size() >= MaxQueuedTraps || m_queuedBytes >= MaxQueuedBytes)
            continue;
        m_queue.push_back({datagram->bytes.toByteArray(), datagram->sender});
        m_queuedBytes += datagram->bytes.size();
        if (!std::exchange(m_announced, true))
            QCoreApplication::postEvent(this, new TrapsWaitingEvent);
    }
}

std::optional<TrapReceiver::Waiting> TrapReceiver::TakeNext()
{
    const std::scoped_lock lock(m_mutex);
    if (m_queue.empty()) {
        m_announced = false;
        return std::nullopt;
    }
    Waiting next = std::move(m_queue.front());
    m_queue.pop_front();
    m_queuedBytes -= next.bytes.size();
    return next;
}

void TrapReceiver::DeliverSlice()
{
    const QPointer<QObject> alive(this); // The handler may run an event loop, in which the console closes.
    for (const QDeadlineTimer slice(SliceLength); !slice.hasExpired();) {
        const std::optional<Waiting> next = TakeNext();
        if (!next)
            return;
        if (std::optional<SNMP_PACKET> packet = SnmpCodec::Decode(next->bytes); packet && IsTrap(*packet)) {
            packet->peer = next->sender;
            m_handler(*packet);
            if (!alive)
                return;
        }
    }
    m_nextSlice.start();
}
