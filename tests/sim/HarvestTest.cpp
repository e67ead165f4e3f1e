// SPDX-License-Identifier: GPL-3.0-or-later
#include "sim/Harvest.h"
#include "sim/GainFormat.h"

#include <gtest/gtest.h>

namespace marvola {
namespace {

// Pins computeHarvest to a table of land and slave counts, and formatGain to its rounding and sign
// rules. Both are called directly, with no game state between them.
struct HarvestCase {
    int32_t land;
    int32_t slaves;
    int32_t harvest;
};

TEST(Harvest, WorkedValues) {
    const HarvestCase cases[] = {
        {100, 0, 0},
        {0, 100, 0},
        {100, 1, 0},
        {100, 10, 225},
        {100, 50, 6300},
        {100, 100, 17100},
        {100, 133, 20250},
        {100, 150, 19125},
        {100, 200, -225},
        {1000, 1000, 172800},
        {5000, 5000, 865125},
        {20000, 15000, 2433600},
        {20001, 15000, 3000000},
        {100, 15001, 20000},
        {-5, 100, 0},
        {100, -5, 0},
    };
    // With 100 land the yield peaks among these rows at 133 slaves and is a loss at 200. One step
    // past 20000 land or 15000 slaves the result is 200 times the smaller number: 15000 gives
    // 3000000, 100 gives 20000.
    for (const auto& c : cases)
        EXPECT_EQ(computeHarvest(c.land, c.slaves), c.harvest)
            << "land " << c.land << ", slaves " << c.slaves;
}

TEST(Harvest, HugeEstateSaturatesInsteadOfTurningIntoALoss) {
    EXPECT_EQ(computeHarvest(2000000000, 2000000000), INT32_MAX);
}

TEST(GainFormat, FourDecimalsWithADecimalPoint) {
    EXPECT_EQ(formatGain(0.0), "0.0000");
    EXPECT_EQ(formatGain(1.0), "1.0000");
    EXPECT_EQ(formatGain(0.00005), "0.0001");
    EXPECT_EQ(formatGain(0.00004), "0.0000");
    EXPECT_EQ(formatGain(12.34567), "12.3457");
    EXPECT_EQ(formatGain(-0.0), "0.0000");
    EXPECT_EQ(formatGain(-0.5), "-0.5000");
}

// An exact half goes away from zero, not to the even neighbour.
TEST(GainFormat, HalvesRoundAwayFromZero) {
    // 1/32 is exact in binary, so this is a true tie: 312.5 ten-thousandths become 313, where
    // half-to-even would give 312.
    EXPECT_EQ(formatGain(0.03125), "0.0313");
    EXPECT_EQ(formatGain(-0.03125), "-0.0313");
    EXPECT_EQ(formatGain(0.99996), "1.0000");
    EXPECT_EQ(formatGain(-99.999951), "-100.0000");
    EXPECT_EQ(formatGain(-0.00004), "0.0000");
}

} // namespace
} // namespace marvola
