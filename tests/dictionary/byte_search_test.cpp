// The block searches of the dictionary scans against plain byte loops.

#include "dictionary/byte_search.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

TEST(ByteSearch, CountByteCountsEveryByteOfBlocksOfAnyLength)
{
    // Lengths around the vector width and past the 255 rounds after which the counters are summed.
    for (const std::size_t length : {0UL, 1UL, 15UL, 16UL, 17UL, 255UL * 16, 255UL * 16 + 17, 100000UL}) {
        const std::string all(length, '\n');
        std::string mixed(length, 'a');
        for (std::size_t i = 0; i < length; i += 1 + i % 7) mixed[i] = '\n';
        for (const std::string& block : {all, mixed}) {
            EXPECT_EQ(CountByte(block, '\n'), static_cast<std::size_t>(std::count(block.begin(), block.end(), '\n'))) << length;
        }
    }
    EXPECT_EQ(CountByte(std::string(300 * 16, '\xA4'), '\xA4'), 300U * 16);  // bytes above 0x7F
}

}  // namespace
