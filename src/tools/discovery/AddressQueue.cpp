#include "tools/discovery/AddressQueue.h"

std::optional<quint32> AddressQueue::Next()
{
    for (; m_range < m_ranges.size(); ++m_range, m_offset = 0) {
        const CIpRange range = m_ranges[m_range];
        while (range.start + m_offset <= range.end) {
            const auto address = quint32(range.start + m_offset++);
            if (const auto lastOctet = quint8(address); lastOctet != 0 && lastOctet != 255)
                return address;
        }
    }
    return std::nullopt;
}
