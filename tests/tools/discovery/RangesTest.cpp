/*
 * Pins the address arithmetic of a discovery: merging ranges, counting their addresses and handing
 * these out one by one.
 */
#include "tools/discovery/AddressQueue.h"

#include <gmock/gmock.h>

using testing::ElementsAre;

TEST(IpRanges, MergeWhereTheyOverlap)
{
    const struct {
        const char* name;
        CIpRangeArray configured, merged;
    } cases[]{
        {"two that overlap", {{1, 20}, {10, 40}}, {{1, 40}}},
        {"one that shares an end, and one inside", {{10, 40}, {1, 10}, {12, 13}}, {{1, 40}}},
        {"two that only touch", {{1, 5}, {6, 9}}, {{1, 5}, {6, 9}}},
        {"a third that overlaps both merges into the first only", {{1, 5}, {10, 15}, {4, 11}}, {{1, 11}, {10, 15}}},
    };
    for (const auto& [name, configured, merged] : cases) {
        SCOPED_TRACE(name);
        EXPECT_EQ(MergeIpRanges(configured), merged);
    }
}

TEST(IpRanges, CountWithoutOverflow)
{
    // The reversed range {9, 3} counts as nothing. The second sum is 2^32 + 1, which 32 bits
    // cannot hold.
    EXPECT_EQ(CountAddresses({{0x7F000000, 0x7F0000FF}, {9, 3}}), 256u);
    EXPECT_EQ(CountAddresses({{0, 0xFFFFFFFF}, {1, 1}}), 0x100000001u);
}

TEST(AddressQueue, PassesOverNetworkAndBroadcastAddressesAndDoesNotWrap)
{
    AddressQueue queue({{0x7F0000FE, 0x7F000101}, {9, 3}, {0xFFFFFFFE, 0xFFFFFFFF}, {7, 7}});
    std::vector<quint32> addresses;
    // The cap of ten ends the loop even if the queue never does.
    for (auto address = queue.Next(); address && addresses.size() < 10; address = queue.Next())
        addresses.push_back(*address);
    EXPECT_THAT(addresses, ElementsAre(0x7F0000FE, 0x7F000101, 0xFFFFFFFE, 7));
}
