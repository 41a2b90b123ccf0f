#pragma once

#include <platform/snmp/Ipv4.h>

#include <QByteArray>

#include <chrono>
#include <system_error>

/// An IPv4 datagram socket that one thread reads while any others send, which QUdpSocket does not allow.
class UdpSocket {
public:
    struct Datagram {
        QByteArrayView bytes; ///< Valid until the next Receive().
        SnmpEndpoint sender;
    };

    UdpSocket() = default;
    UdpSocket(const UdpSocket&) = delete;
    UdpSocket& operator=(const UdpSocket&) = delete;
    ~UdpSocket();

    /// Once. Address 0 is every interface, port 0 any free one.
    [[nodiscard]] std::error_code Bind(SnmpEndpoint local);
    SnmpEndpoint Local() const;

    bool Send(QByteArrayView bytes, SnmpEndpoint destination) const;

    /// Waits for a datagram, for Wake(), or until the limit has passed.
    std::optional<Datagram> Receive(std::optional<std::chrono::milliseconds> limit = std::nullopt);
    void Wake() const;

    /// The address from which this machine sends to the destination; 0 when there is no route.
    static quint32 SourceAddressFor(SnmpEndpoint destination);

private:
    int m_socket = -1;
    int m_wakeEvent = -1;
    QByteArray m_buffer;
};
