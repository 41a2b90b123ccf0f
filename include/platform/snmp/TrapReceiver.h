#pragma once

#include <platform/snmp/SnmpPacket.h>

#include <QObject>
#include <QTimer>

#include <chrono>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <system_error>
#include <thread>

class UdpSocket;

/// How much the trap receiver lets wait. A trap waiting takes a few hundred bytes beside its datagram.
struct TrapQueueBounds {
    size_t traps = 100'000;
    qsizetype bytes = 64 * 1024 * 1024;
};

/// Receives SNMPv1 and SNMPv2c traps and hands them to a function on the thread that owns it. Anything else
/// is dropped; an SNMPv3 message, which it does not read, is told of. They are decoded on a thread of the receiver's
/// own, and in a storm they wait in a bounded queue and are handed over in slices, between which the event loop runs.
class TrapReceiver : public QObject {
public:
    using Handler = std::function<void(const SNMP_PACKET& trap)>;

    /// What the full queue has turned away.
    struct Drops {
        quint64 sinceLastTold = 0;
        quint64 inAll = 0;      ///< Since the queue was last worked off.
        bool workedOff = false; ///< Then inAll is the final count.
    };

    /// Told on the owner's thread at most once a second while the queue has not been worked off after it dropped
    /// traps, and once when it has.
    using DropHandler = std::function<void(const Drops& drops)>;

    /// Told on the owner's thread that an SNMPv3 message came from the sender's address, at most once a minute for
    /// each address.
    using UnreadHandler = std::function<void(quint32 sender)>;

    struct Tally {
        quint64 received = 0; ///< Traps, dropped or not.
        quint64 handed = 0;   ///< To the handler.
        quint64 dropped = 0;
    };

    explicit TrapReceiver(Handler handler, DropHandler onDropped = {}, UnreadHandler onUnread = {},
                          TrapQueueBounds bounds = {}, QObject* parent = nullptr);
    ~TrapReceiver() override;

    /// Address 0 is every interface, port 0 any free one. Gives the system's reason for a failure, else nothing.
    [[nodiscard]] std::error_code Listen(SnmpEndpoint local);
    void Close();

    /// 0 while it does not listen.
    quint16 Port() const;

    /// Since it was made; from any thread.
    Tally Count() const;

protected:
    void customEvent(QEvent* event) override;

private:
    struct Waiting {
        SNMP_PACKET trap;
        qsizetype bytes;
    };

    void Read(const std::stop_token& stop);
    void Enqueue(SNMP_PACKET trap, qsizetype bytes);
    void NoteUnread(quint32 sender);
    std::optional<SNMP_PACKET> TakeNext();
    void DeliverSlice();
    void ReportDrops(bool workedOff);

    Handler m_handler;
    DropHandler m_onDropped;
    UnreadHandler m_onUnread;
    const TrapQueueBounds m_bounds;
    QTimer m_nextSlice;
    std::chrono::milliseconds m_lastDropReport{};
    std::unique_ptr<UdpSocket> m_socket;
    mutable std::mutex m_mutex;
    std::deque<Waiting> m_queue;
    qsizetype m_queuedBytes = 0;
    Tally m_tally;
    quint64 m_droppedReported = 0;
    quint64 m_droppedWhenWorkedOff = 0;
    std::map<quint32, std::chrono::milliseconds> m_unreadToldAt; ///< By sender, for as long as its minute lasts.
    bool m_announced = false; ///< The owner's thread knows that the queue is not empty.
    std::jthread m_reader;
};
