#include "tools/discovery/IpRange.h"

#include <algorithm>

void AddRange(CIpRangeArray& ranges, CIpRange range)
{
    if (std::ranges::find(ranges, range) == ranges.end())
        ranges.push_back(range);
}

CIpRangeArray MergeIpRanges(const CIpRangeArray& configured)
{
    CIpRangeArray merged;
    for (const CIpRange range : configured) {
        const auto overlapped = std::ranges::find_if(
            merged, [range](CIpRange other) { return range.start <= other.end && range.end >= other.start; });
        if (overlapped == merged.end())
            merged.push_back(range);
        else
            *overlapped = {std::min(range.start, overlapped->start), std::max(range.end, overlapped->end)};
    }
    return merged;
}

quint64 CountAddresses(const CIpRangeArray& ranges)
{
    quint64 total = 0;
    for (const CIpRange range : ranges) {
        if (range.start <= range.end)
            total += quint64(range.end) - range.start + 1;
    }
    return total;
}
