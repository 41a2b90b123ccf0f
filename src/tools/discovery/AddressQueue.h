#pragma once

#include "tools/discovery/IpRange.h"

#include <optional>

/// Hands out the addresses of some ranges in order, except those that end in 0 or 255.
class AddressQueue {
public:
    explicit AddressQueue(CIpRangeArray ranges = {}) : m_ranges(std::move(ranges)) {}

    std::optional<quint32> Next();

private:
    CIpRangeArray m_ranges;
    size_t m_range = 0;
    quint64 m_offset = 0; ///< Wider than an address, so that the highest range has an end too.
};
