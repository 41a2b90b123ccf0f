#pragma once

#include <QtGlobal>

#include <vector>

/// IPv4 addresses in host order. Both ends belong to the range.
struct CIpRange {
    quint32 start = 0;
    quint32 end = 0;

    bool operator==(const CIpRange&) const = default;
};

using CIpRangeArray = std::vector<CIpRange>;

/// Does nothing when the same range is there already.
void AddRange(CIpRangeArray& ranges, CIpRange range);

/// Joins each range with the first earlier one that it overlaps. Ranges that come to overlap by this stay apart.
CIpRangeArray MergeIpRanges(const CIpRangeArray& configured);

quint64 CountAddresses(const CIpRangeArray& ranges);
