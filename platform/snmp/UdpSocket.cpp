/*
 * Wraps a non-blocking IPv4 datagram socket together with an eventfd, so that a waiting reader can
 * be woken from another thread. Receive() polls both descriptors and then reads into one buffer
 * that is used again each time. Bind() has to succeed before the other instance methods are used;
 * the destructor closes whatever was opened, even after a Bind() that failed halfway.
 */
#include "snmp/UdpSocket.h"

#include <netinet/in.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <limits>

namespace {

// The UDP length field has 16 bits, so no datagram is cut short in a buffer of this size.
constexpr qsizetype MaxDatagramSize = 65535;

/// For bursts. The system grants as much of it as it allows.
constexpr int ReceiveBufferSize = 4 * 1024 * 1024;

// Keeps addresses in host byte order outside and network order inside. The length lies behind the
// sockaddr_in part, which is all that the system is told it may write.
struct SocketAddress : sockaddr_in {
    explicit SocketAddress(SnmpEndpoint endpoint = {}) : sockaddr_in{}
    {
        sin_family = AF_INET;
        sin_addr.s_addr = htonl(endpoint.address);
        sin_port = htons(endpoint.port);
    }

    sockaddr* Generic() { return reinterpret_cast<sockaddr*>(this); }
    SnmpEndpoint Endpoint() const { return {ntohl(sin_addr.s_addr), ntohs(sin_port)}; }

    socklen_t length = sizeof(sockaddr_in);
};

int OpenSocket()
{
    return socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
}

std::error_code LastError()
{
    return {errno, std::generic_category()};
}

} // namespace

UdpSocket::~UdpSocket()
{
    for (const int descriptor : {m_socket, m_wakeEvent}) {
        if (descriptor >= 0)
            close(descriptor);
    }
}

std::error_code UdpSocket::Bind(SnmpEndpoint local)
{
    m_socket = OpenSocket();
    SocketAddress address(local);
    if (m_socket < 0 || bind(m_socket, address.Generic(), address.length) != 0)
        return LastError();
    m_wakeEvent = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    if (m_wakeEvent < 0)
        return LastError();
    // The result is not checked: a smaller buffer only makes losses in a burst likelier.
    setsockopt(m_socket, SOL_SOCKET, SO_RCVBUF, &ReceiveBufferSize, sizeof ReceiveBufferSize);
    m_buffer.resize(MaxDatagramSize);
    return {};
}

SnmpEndpoint UdpSocket::Local() const
{
    SocketAddress address;
    // After a bind to port 0 this yields the port that the system picked.
    getsockname(m_socket, address.Generic(), &address.length);
    return address.Endpoint();
}

bool UdpSocket::Send(QByteArrayView bytes, SnmpEndpoint destination) const
{
    SocketAddress address(destination);
    if (sendto(m_socket, bytes.data(), bytes.size(), 0, address.Generic(), address.length) >= 0)
        return true;
    return errno == EAGAIN || errno == ENOBUFS; // A full queue is a datagram lost on the way: a retry may pass.
}

std::optional<UdpSocket::Datagram> UdpSocket::Receive(std::optional<std::chrono::milliseconds> limit)
{
    pollfd watched[] = {{m_socket, POLLIN, 0}, {m_wakeEvent, POLLIN, 0}};
    // poll() takes -1 as no limit, so a negative limit is raised to 0, which returns at once, and
    // is not passed through.
    const int wait = limit ? int(std::clamp<qint64>(limit->count(), 0, std::numeric_limits<int>::max())) : -1;
    if (poll(watched, std::size(watched), wait) <= 0)
        return std::nullopt;
    // Reading sets the counter back to 0; otherwise every later poll() would return at once.
    if (eventfd_t wakes = 0; watched[1].revents)
        eventfd_read(m_wakeEvent, &wakes);

    SocketAddress sender;
    // Tried after a mere wake as well. The socket does not block, so with nothing there it fails
    // and the result is empty, while a datagram that came at the same time is still delivered.
    const ssize_t size = recvfrom(m_socket, m_buffer.data(), m_buffer.size(), 0, sender.Generic(), &sender.length);
    if (size < 0)
        return std::nullopt;
    return Datagram{{m_buffer.constData(), size}, sender.Endpoint()};
}

void UdpSocket::Wake() const
{
    eventfd_write(m_wakeEvent, 1);
}

quint32 UdpSocket::SourceAddressFor(SnmpEndpoint destination)
{
    UdpSocket probe;
    probe.m_socket = OpenSocket();
    SocketAddress address(destination);
    // Connecting a datagram socket sends nothing; it only has the system choose a route and with
    // it the local address.
    return connect(probe.m_socket, address.Generic(), address.length) == 0 ? probe.Local().address : 0;
}
