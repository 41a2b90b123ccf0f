#pragma once

#include <QString>

#include <compare>
#include <optional>

/// An IPv4 address and a UDP port, both in host order: 127.0.0.1 is 0x7F000001.
struct SnmpEndpoint {
    quint32 address = 0;
    quint16 port = 0;

    auto operator<=>(const SnmpEndpoint&) const = default;
};

/// Exactly four decimal numbers from 0 to 255, with dots between them. Host order.
std::optional<quint32> StringToIpv4(const QString& text);

/// The address of a device by the rules of inet_addr: also "a", "a.b" and "a.b.c", but not 255.255.255.255.
std::optional<quint32> ParseAgentAddress(const QString& text);

QString Ipv4ToString(quint32 address);
