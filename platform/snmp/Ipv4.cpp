#include <platform/snmp/Ipv4.h>

#include <QStringList>

#include <arpa/inet.h>

#include <algorithm>

std::optional<quint32> StringToIpv4(const QString& text)
{
    const QStringList parts = text.split('.');
    if (parts.size() != 4)
        return std::nullopt;
    quint32 address = 0;
    for (const QString& part : parts) {
        const bool allDigits = std::ranges::all_of(part, [](QChar digit) { return digit >= '0' && digit <= '9'; });
        if (!allDigits || part.isEmpty() || part.size() > 3 || part.toUInt() > 255)
            return std::nullopt;
        address = address << 8 | part.toUInt();
    }
    return address;
}

std::optional<quint32> ParseAgentAddress(const QString& text)
{
    const in_addr_t address = inet_addr(text.trimmed().toUtf8().constData());
    if (address == INADDR_NONE)
        return std::nullopt;
    return ntohl(address);
}

QString Ipv4ToString(quint32 address)
{
    return QString::asprintf("%u.%u.%u.%u", address >> 24, address >> 16 & 0xFF, address >> 8 & 0xFF, address & 0xFF);
}
