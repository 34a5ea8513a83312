/*
 * Flag changes and comparisons are checked on small bit masks.
 */
#include "zentrel/utils/FlagManager.h"

#include "support/Testing.h"

namespace zentrel::utils {
namespace {

TEST(FlagManagerTest, CountsAMaskAsSetWhenAnyOfItsBitsIs)
{
    FlagManager flags(0b0110);
    flags.toggleFlags(0b0011);
    flags.removeFlags(0b1100);
    flags.addFlags(FlagManager::FLAG_32 | 1);
    // The bits go from 0110 to 0101 by the toggle and to 0001 by the removal; adding the top bit
    // gives 2147483648 + 1.
    EXPECT_EQ(flags.flags(), 2147483649U);
    EXPECT_TRUE(flags.flagsSet(0b11));
    EXPECT_FALSE(flags.flagsSet(0));

    EXPECT_EQ(FlagManager::difference(0b01, 0b10, 0b11), FlagManager::DIFFERENCE_NONE);
    EXPECT_EQ(FlagManager::difference(0b01, 0b10, 0b10), FlagManager::DIFFERENCE_ADDED);
    EXPECT_EQ(FlagManager::difference(0b01, 0b10, 0b01), FlagManager::DIFFERENCE_REMOVED);
}

} // namespace
} // namespace zentrel::utils
