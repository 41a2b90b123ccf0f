#pragma once

#include <platform/snmp/SnmpPacket.h>

#include <QObject>
#include <QTimer>

#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <system_error>
#include <thread>

class UdpSocket;

/// Receives SNMPv1 and SNMPv2c traps and hands them to a function on the thread that owns it. Anything else
/// is dropped. In a storm they wait in a bounded queue and are handed over in slices, between which the
/// event loop runs.
class TrapReceiver : public QObject {
public:
    using Handler = std::function<void(const SNMP_PACKET& trap)>;

    explicit TrapReceiver(Handler handler, QObject* parent = nullptr);
    ~TrapReceiver() override;

    /// Address 0 is every interface, port 0 any free one. Gives the system's reason for a failure, else nothing.
    [[nodiscard]] std::error_code Listen(SnmpEndpoint local);
    void Close();

    /// 0 while it does not listen.
    quint16 Port() const;

protected:
    void customEvent(QEvent* event) override;

private:
    struct Waiting {
        QByteArray bytes;
        SnmpEndpoint sender;
    };

    void Read(const std::stop_token& stop);
    std::optional<Waiting> TakeNext();
    void DeliverSlice();

    Handler m_handler;
    QTimer m_nextSlice;
    std::unique_ptr<UdpSocket> m_socket;
    std::mutex m_mutex;
    std::deque<Waiting> m_queue;
    qsizetype m_queuedBytes = 0;
    bool m_announced = false; ///< The owner's thread knows that the queue is not empty.
    std::jthread m_reader;
};
