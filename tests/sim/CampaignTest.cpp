// SPDX-License-Identifier: GPL-3.0-or-later
#include "sim/Campaign.h"
#include "YearEndFakes.h"

#include <algorithm>

#include <gtest/gtest.h>

namespace marvola {
namespace {

using testing::YearEndRig;

// Fixture for a whole campaign run against scripted draws. A test fills the state, queues the
// draws in the order the campaign asks for them, and then checks the report, the ranges asked for
// and the state afterwards. Without redraws there are eleven draws: two loss rates, the privateer
// loss, two for land (riders before soldiers), two for captives in the same order, three for booty
// (privateers, riders, soldiers) and one for captured ships. A new or moved draw shifts all the
// queued values behind it.
class Campaign : public ::testing::Test, protected YearEndRig {
  protected:
    void resolve(std::initializer_list<uint16_t> values) {
        draws.queue.insert(draws.queue.end(), values);
        resolveCampaign(state, random, presenter);
    }
    // at(0) throws if no campaign was shown, so a missing report fails the test instead of reading
    // past the end.
    const CampaignReport& report() const { return presenter.campaigns.at(0); }
};

TEST_F(Campaign, LossRatesAreRedrawnUntilBothAreAboveFive) {
    state.soldiersAtWar = 100;
    state.ridersAtWar = 100;
    // The rates are drawn in pairs: (5, 39) fails on its first value, (39, 0) on its second, and
    // (6, 6) is the first pair with both above five. One low rate throws away both. The 10 then
    // goes to the draw of range 50.
    resolve({5, 39, 39, 0, 6, 6, 10});
    EXPECT_EQ((std::vector<uint16_t>(draws.ranges.begin(), draws.ranges.begin() + 7)),
              (std::vector<uint16_t>{40, 40, 40, 40, 40, 40, 50}));
    EXPECT_EQ(report().soldierLoss, 6);
    EXPECT_EQ(report().riderLoss, 6);
}

TEST_F(Campaign, TroopsOnly) {
    state.soldiersAtWar = 100;
    state.soldiers = 7;
    state.land = 50;
    state.money = 1000;
    state.slaves = 3;
    // loss rates; land gain; captives; booty; ships captured
    resolve({39, 6, 49, 0, 60, 0, 10, 0, 0, 20, 0});
    // 39 of 100 soldiers fall, so 61 survive and set the range. Absent riders and privateers still
    // use up a draw, of range 0, which is why the queue holds zeros in their places.
    EXPECT_EQ(draws.ranges, (std::vector<uint16_t>{40, 40, 50, 0, 61, 0, 61, 0, 0, 61, 0}));
    const CampaignReport& r = report();
    EXPECT_EQ(r.soldierLoss, 39);
    EXPECT_EQ(r.riderLoss, 0);
    EXPECT_EQ(r.privateerLoss, 0);
    // The soldiers' draws are 60, 10 and 20: land is 60 × 5, captives 10 × 5 and booty 20 × 250.
    EXPECT_EQ(r.landGain, 300);
    EXPECT_EQ(r.slavesCaptured, 50);
    EXPECT_EQ(r.booty, 5000);
    EXPECT_EQ(r.shipsCaptured, 0);

    // Booked only once the report was closed.
    const GameState& atShow = presenter.stateAtShow.at("campaign");
    EXPECT_EQ(atShow.land, 50);
    EXPECT_EQ(atShow.soldiers, 7);
    EXPECT_EQ(state.land, 350);
    EXPECT_EQ(state.slaves, 53);
    EXPECT_EQ(state.money, 6000);
    // The 61 survivors join the 7 who stayed at home.
    EXPECT_EQ(state.soldiers, 68);
    EXPECT_EQ(state.soldiersAtWar + state.ridersAtWar + state.privateerShips, 0);
}

TEST_F(Campaign, PrivateersOnly) {
    state.privateerShips = 5;
    state.ships = 1;
    // pP 40 sinks 2 of 5; booty draw 3; ships captured draw 2
    resolve({6, 6, 40, 0, 0, 0, 0, 3, 0, 0, 2});
    EXPECT_EQ(draws.ranges, (std::vector<uint16_t>{40, 40, 50, 0, 0, 0, 0, 3, 0, 0, 3}));
    const CampaignReport& r = report();
    EXPECT_EQ(r.soldierLoss + r.riderLoss + r.landGain, 0);
    EXPECT_EQ(r.privateerLoss, 2);
    // Three ships survive: 3 × 200 captives, and a booty draw of 3 × 5000.
    EXPECT_EQ(r.slavesCaptured, 600);
    EXPECT_EQ(r.booty, 15000);
    EXPECT_EQ(r.shipsCaptured, 2);
    // Each survivor brings 200 captives and its crew of 200 slaves and 200 soldiers.
    EXPECT_EQ(state.slaves, 1200);
    EXPECT_EQ(state.soldiers, 600);
    // One ship at home, two captured and three privateers that come back as ordinary ships.
    EXPECT_EQ(state.ships, 1 + 2 + 3);
}

TEST_F(Campaign, PrivateerBootyWrapsAt16Bits) {
    state.privateerShips = 30;
    resolve({6, 6, 0, 0, 0, 0, 0, 20, 0, 0, 0});
    EXPECT_EQ(report().booty, 34464); // 20 × 5000 = 100000 modulo 65536
}

TEST(CampaignRounding, PrivateerLossRoundsHalvesUp) {
    struct Case {
        int32_t ships;
        uint16_t percent;
        int32_t sunk;
    };
    // The shares before rounding are 0.49, 0.48, 0.5, 1.47, 4.5 and 0, so the pairs at 24 and 25
    // percent lie on either side of a half.
    const Case cases[] = {{1, 49, 0}, {2, 24, 0}, {2, 25, 1}, {3, 49, 1}, {10, 45, 5}, {0, 49, 0}};
    for (const auto& c : cases) {
        YearEndRig rig;
        rig.state.privateerShips = c.ships;
        // Without ships a soldier is sent instead, so that there is still a campaign to report.
        rig.state.soldiersAtWar = c.ships == 0 ? 1 : 0;
        rig.draws.queue = {6, 6, c.percent};
        resolveCampaign(rig.state, rig.random, rig.presenter);
        EXPECT_EQ(rig.presenter.campaigns.at(0).privateerLoss, c.sunk)
            << c.ships << " ships at " << c.percent << " %";
        // The number captured is drawn below the number of surviving privateers. With no survivors
        // it must be 0, which the bound of 1 expresses.
        EXPECT_LT(rig.presenter.campaigns.at(0).shipsCaptured, std::max(1, c.ships - c.sunk));
    }
}

TEST_F(Campaign, LandGainCaptivesAndBootyAre16BitTerms) {
    state.soldiersAtWar = 20000;
    state.ridersAtWar = 7000;
    // 2000 soldiers and 420 riders fall, leaving 18000 and 6580
    resolve({10, 6, 0, 6579, 17999, 6579, 17999, 0, 6579, 17999, 0});
    // Riders are drawn before soldiers. Each rider point is worth 10 land and 500 booty, each
    // soldier point 5 and 250, which gives the sums noted below.
    EXPECT_EQ(draws.ranges[3], 6580);
    EXPECT_EQ(draws.ranges[4], 18000);
    const CampaignReport& r = report();
    EXPECT_EQ(r.soldierLoss, 2000);
    EXPECT_EQ(r.riderLoss, 420);
    EXPECT_EQ(r.landGain, 24713);       // (65790 + 89995) modulo 65536
    EXPECT_EQ(r.slavesCaptured, 24713); // no privateers, only the troop term
    EXPECT_EQ(r.booty, 56002);          // (3289500 + 4499750) modulo 65536
    EXPECT_EQ(state.soldiers, 18000);
    EXPECT_EQ(state.riders, 6580);
}

TEST_F(Campaign, CountOf65536GivesADrawRangeOfZero) {
    state.soldiersAtWar = 102400; // 36 % fall, 65536 survive
    resolve({36, 6, 0});
    EXPECT_EQ(report().soldierLoss, 36864);
    // The range is a 16-bit number and 65536 has only zeros in its low 16 bits. The gains
    // therefore vanish, while the state below still gets back all 65536 soldiers.
    EXPECT_EQ(draws.ranges[4], 0);
    EXPECT_EQ(report().landGain, 0);
    EXPECT_EQ(report().slavesCaptured, 0);
    EXPECT_EQ(report().booty, 0);
    EXPECT_EQ(state.soldiers, 65536);
}

TEST_F(Campaign, SeedsFromTheClockThreeTimes) {
    state.soldiersAtWar = 100;
    state.ridersAtWar = 100;
    state.privateerShips = 4;
    random.seed(99);
    resolveCampaign(state, random, presenter); // the generator answers every draw
    // Redrawn loss rates make the position of later draws vary with the seed. The first range of
    // 50 marks the privateer draw, and the land draws begin right after it.
    const auto ppDraw = std::find(draws.ranges.begin(), draws.ranges.end(), 50);
    ASSERT_NE(ppDraw, draws.ranges.end());
    const auto landDraw = static_cast<std::size_t>(ppDraw - draws.ranges.begin()) + 1;
    ASSERT_EQ(draws.statesSeen.size(), landDraw + 8);
    EXPECT_EQ(draws.statesSeen[0], clockSeed());
    EXPECT_EQ(draws.statesSeen[landDraw], clockSeed());
    // Four draws after the first land draw comes the first booty draw, where the generator is
    // seeded again. The check on the draw after the land seed shows that the state moves on in
    // between.
    EXPECT_EQ(draws.statesSeen[landDraw + 4], clockSeed());
    EXPECT_NE(draws.statesSeen[landDraw + 1], clockSeed());
}

TEST_F(Campaign, HugeArmyLosesItsFullShare) {
    state.soldiersAtWar = 2000000000;
    resolve({10, 6, 0});
    // 2000000000 × 10 is beyond 32 bits, so the percentage must be worked out in a wider type
    // before dividing by 100.
    EXPECT_EQ(report().soldierLoss, 200000000);
}

} // namespace
} // namespace marvola
