// SPDX-License-Identifier: GPL-3.0-or-later
#include "sim/Cargo.h"
#include "YearEndFakes.h"

#include <gtest/gtest.h>

namespace marvola {
namespace {

using testing::YearEndRig;

TEST(Cargo, NoShipNoCargoButTheReportIsShown) {
    YearEndRig rig;
    rig.state.goods[Silber] = 5;
    // The slave loss is drawn even when there are no ships and no slaves. The queued 0 answers it.
    rig.draws.queue.push_back(0);
    collectCargo(rig.state, -225, rig.random, rig.presenter);
    ASSERT_EQ(rig.presenter.calls, std::vector<std::string>{"harvest"});
    const HarvestReport& r = rig.presenter.harvests[0];
    // The harvest is only passed through to the report, and a negative one is not raised to zero.
    EXPECT_EQ(r.harvest, -225);
    EXPECT_EQ(r.cargo, (std::array<int32_t, kPortCount>{}));
    EXPECT_EQ(rig.state.goods[Silber], 5);
}

TEST(Cargo, EveryPortDeliversItsGood) {
    YearEndRig rig;
    rig.state.tradeShips = {3, 1, 1, 1, 1, 1, 2};
    rig.state.goods[Elfenbein] = 7;
    collectCargo(rig.state, 0, rig.random, rig.presenter);
    // Cargo grows with the number of ships: the first port brings 3 × 6000, the last 2 × 60.
    const auto expected = std::array<int32_t, kPortCount>{18000, 3000, 1500, 240, 120, 60, 120};
    EXPECT_EQ(rig.presenter.harvests[0].cargo, expected);
    EXPECT_EQ(rig.state.goods[Getreide], 0);
    EXPECT_EQ(rig.state.goods[Datteln], 18000);
    EXPECT_EQ(rig.state.goods[Leinen], 240);
    // Cargo is added to the stock, 7 + 120, and does not replace it.
    EXPECT_EQ(rig.state.goods[Elfenbein], 127);
    EXPECT_EQ(rig.state.tradeShipsTotal(), 10); // the ships return later in the turn
}

TEST(Cargo, SlaveLoss) {
    struct Case {
        int32_t slaves;
        uint16_t draw;
        int percentShown;
        int32_t slavesAfter;
    };
    // Below ten slaves nothing is lost and the report shows 0 percent, whatever was drawn. From
    // ten on, the loss is rounded down: 10 percent of 15 is 1.5, so one goes and 14 remain. The
    // INT32_MAX row loses 214748364, and multiplying by 10 before dividing would overflow 32 bits.
    const Case cases[] = {
        {9, 10, 0, 9},
        {10, 10, 10, 9},
        {15, 10, 10, 14},
        {1000, 0, 0, 1000},
        {1000, 7, 7, 930},
        {-50, 10, 0, -50},
        {INT32_MAX, 10, 10, 1932735283},
    };
    for (const auto& c : cases) {
        // Each case needs its own rig, because the check on the ranges expects exactly one draw.
        // Range 11 gives 0 to 10 percent.
        YearEndRig rig;
        rig.state.slaves = c.slaves;
        rig.draws.queue.push_back(c.draw);
        collectCargo(rig.state, 0, rig.random, rig.presenter);
        EXPECT_EQ(rig.draws.ranges, std::vector<uint16_t>{11}) << "always drawn";
        EXPECT_EQ(rig.presenter.harvests[0].slaveLossPercent, c.percentShown) << c.slaves;
        EXPECT_EQ(rig.state.slaves, c.slavesAfter) << c.slaves;
    }
}

} // namespace
} // namespace marvola
