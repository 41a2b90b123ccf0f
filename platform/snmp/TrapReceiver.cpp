/*
 * Receives traps on a thread of its own and hands them to a handler on the thread of the object.
 * The reader decodes datagrams and queues the traps under the mutex; a posted event then starts a
 * single-shot timer, whose slices take traps off the queue until it is empty. The queue is
 * bounded, so a flood costs dropped traps, which are counted and reported, and not ever more
 * memory. SNMPv3 messages are not opened here, but their senders are reported at intervals.
 */
#include <platform/snmp/TrapReceiver.h>

#include "snmp/SnmpCodec.h"
#include "snmp/UdpSocket.h"

#include <platform/system/Clock.h>
#include <platform/system/UserEvent.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QPointer>

namespace {

using TrapsWaitingEvent = UserEvent<2001>;
using UnreadMessageEvent = UserEvent<2002, quint32>;

constexpr std::chrono::milliseconds SliceLength(15);
constexpr std::chrono::seconds DropReportInterval(1);
constexpr std::chrono::minutes UnreadReportInterval(1);

/// Senders whose SNMPv3 messages are remembered within their minute; any more are not told of until it has passed.
constexpr size_t MaxUnreadSenders = 1024;

/// What a decoded trap holds beside the bytes of its datagram, roughly: its containers and their allocations.
constexpr qsizetype DecodedOverhead = 512;

bool IsTrap(const SNMP_PACKET& packet)
{
    // SNMPv1 defines no generic number above EnterpriseSpecific, so such a packet is passed over.
    if (packet.version == SnmpProtocolVersion::V1)
        return packet.pduType == PduType::TrapV1 && packet.trap.generic <= SnmpV1Trap::EnterpriseSpecific;
    return packet.pduType == PduType::TrapV2;
}

} // namespace

TrapReceiver::TrapReceiver(Handler handler, DropHandler onDropped, UnreadHandler onUnread, TrapQueueBounds bounds,
                           QObject* parent)
    : QObject(parent), m_handler(std::move(handler)), m_onDropped(std::move(onDropped)),
      m_onUnread(std::move(onUnread)), m_bounds(bounds)
{
    m_nextSlice.setSingleShot(true);
    connect(&m_nextSlice, &QTimer::timeout, this, &TrapReceiver::DeliverSlice);
    m_lastDropReport = Clock::Ticks();
}

TrapReceiver::~TrapReceiver()
{
    Close();
}

std::error_code TrapReceiver::Listen(SnmpEndpoint local)
{
    // The old socket has to go first, or it would still hold the port when the same one is bound
    // again. When Bind() then fails, the receiver stays closed.
    Close();
    auto socket = std::make_unique<UdpSocket>();
    if (const std::error_code error = socket->Bind(local))
        return error;
    // Set before the thread starts, since Read() uses it at once, and reset in Close() only after
    // the thread has been joined.
    m_socket = std::move(socket);
    m_reader = std::jthread([this](const std::stop_token& stop) { Read(stop); });
    return {};
}

void TrapReceiver::Close()
{
    m_reader = {}; // Stops and joins it.
    m_socket.reset();
    const std::scoped_lock lock(m_mutex);
    // With the reader joined nothing can be added any more. An event posted earlier may still
    // arrive; it finds the queue empty and does no harm. The tally is kept.
    m_queue.clear();
    m_queuedBytes = 0;
    m_announced = false;
}

quint16 TrapReceiver::Port() const
{
    return m_socket ? m_socket->Local().port : 0;
}

TrapReceiver::Tally TrapReceiver::Count() const
{
    const std::scoped_lock lock(m_mutex);
    return m_tally;
}

void TrapReceiver::customEvent(QEvent* event)
{
    if (TrapsWaitingEvent::From(event))
        m_nextSlice.start();
    else if (const auto* unread = UnreadMessageEvent::From(event); unread && m_onUnread)
        m_onUnread(unread->payload);
}

void TrapReceiver::Read(const std::stop_token& stop)
{
    // Receive() waits without a limit, so a stop request has to wake it, or the join in Close()
    // would hang on a quiet port. If the stop came before this line, the callback runs right here.
    const std::stop_callback wake(stop, [this] { m_socket->Wake(); });
    while (!stop.stop_requested()) {
        const std::optional<UdpSocket::Datagram> datagram = m_socket->Receive();
        if (!datagram)
            continue;
        std::optional<SNMP_PACKET> packet = SnmpCodec::Decode(datagram->bytes);
        if (packet && IsTrap(*packet)) {
            packet->peer = datagram->sender;
            Enqueue(std::move(*packet), datagram->bytes.size() + DecodedOverhead);
        } else if (!packet && SnmpCodec::DecodeV3(datagram->bytes)) {
            NoteUnread(datagram->sender.address);
        }
    }
}

void TrapReceiver::Enqueue(SNMP_PACKET trap, qsizetype bytes)
{
    const std::scoped_lock lock(m_mutex);
    ++m_tally.received;
    // Either bound is enough to refuse the new trap; those already waiting stay. With a bound of
    // 10000 bytes and 9500 queued, a datagram of 100 bytes counts as 100 + 512 = 612 and is
    // dropped, since 10112 is over the bound.
    if (m_queue.size() >= m_bounds.traps || m_queuedBytes + bytes > m_bounds.bytes) {
        ++m_tally.dropped;
        return;
    }
    m_queue.push_back({std::move(trap), bytes});
    m_queuedBytes += bytes;
    // One event stands for the whole queue, so a burst does not flood the event loop. The flag is
    // cleared only when TakeNext() finds the queue empty.
    if (!std::exchange(m_announced, true))
        QCoreApplication::postEvent(this, new TrapsWaitingEvent);
}

void TrapReceiver::NoteUnread(quint32 sender)
{
    const std::chrono::milliseconds now = Clock::Ticks();
    const std::scoped_lock lock(m_mutex);
    // Expired entries are swept out only when the table is full, which spares the scan on most
    // calls. If none has expired, a new sender goes unreported.
    if (m_unreadToldAt.size() >= MaxUnreadSenders) {
        std::erase_if(m_unreadToldAt, [&](const auto& told) { return now - told.second >= UnreadReportInterval; });
        if (m_unreadToldAt.size() >= MaxUnreadSenders)
            return;
    }
    const auto [told, first] = m_unreadToldAt.try_emplace(sender, now);
    // A known sender is told of again only after the interval: after a report at 0 s, a message at
    // 59 s is passed over and one at 60 s is reported.
    if (!first && now - told->second < UnreadReportInterval)
        return;
    told->second = now;
    QCoreApplication::postEvent(this, new UnreadMessageEvent(sender));
}

std::optional<SNMP_PACKET> TrapReceiver::TakeNext()
{
    const std::scoped_lock lock(m_mutex);
    if (m_queue.empty()) {
        // Cleared under the lock that saw the queue empty. A trap queued after that posts a new
        // event, so none is left waiting unnoticed.
        m_announced = false;
        return std::nullopt;
    }
    Waiting next = std::move(m_queue.front());
    m_queue.pop_front();
    m_queuedBytes -= next.bytes;
    ++m_tally.handed;
    return std::move(next.trap);
}

void TrapReceiver::DeliverSlice()
{
    const QPointer<QObject> alive(this); // The handler may run an event loop, in which the console closes.
    for (const QDeadlineTimer slice(SliceLength); !slice.hasExpired();) {
        const std::optional<SNMP_PACKET> next = TakeNext();
        if (!next)
            return ReportDrops(true);
        m_handler(*next);
        if (!alive)
            return;
    }
    ReportDrops(false);
    // Going through the timer lets the event loop handle other events between two slices.
    m_nextSlice.start();
}

void TrapReceiver::ReportDrops(bool workedOff)
{
    if (!workedOff && Clock::Ticks() - m_lastDropReport < DropReportInterval)
        return;
    Drops drops{.workedOff = workedOff};
    {
        const std::scoped_lock lock(m_mutex);
        // With 10 dropped in all, 4 of them told of before and 3 before the queue was last worked
        // off, sinceLastTold is 6 and inAll is 7.
        drops.sinceLastTold = m_tally.dropped - std::exchange(m_droppedReported, m_tally.dropped);
        drops.inAll = m_tally.dropped - m_droppedWhenWorkedOff;
        if (workedOff)
            m_droppedWhenWorkedOff = m_tally.dropped;
    }
    // Once the queue is worked off, the report goes out even with no new drops, so that the
    // receiver of reports learns that the flood is over. The handler runs outside the lock and
    // does not hold up the reader.
    if (drops.inAll > 0 && (drops.sinceLastTold > 0 || workedOff) && m_onDropped) {
        m_lastDropReport = Clock::Ticks();
        m_onDropped(drops);
    }
}
