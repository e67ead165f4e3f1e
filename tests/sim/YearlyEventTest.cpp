// SPDX-License-Identifier: GPL-3.0-or-later
#include "sim/YearlyEvent.h"
#include "YearEndFakes.h"
#include "sim/GainFormat.h"

#include <gtest/gtest.h>

namespace marvola {
namespace {

using testing::YearEndRig;

// Runs the yearly event alone with a chosen draw and checks its message, its effect on harvest,
// money, land and ships, and the turning of donations into gains. roll() queues the event and
// returns the harvest, while the presenter keeps the report and a copy of the state at that
// moment. Comparing that copy with the final state tells what is booked before the report from
// what is booked after it. The table tests use a new YearEndRig for each row, because they read
// the first recorded event.
class YearlyEvent : public ::testing::Test, protected YearEndRig {
  protected:
    // Runs the step with event `e` and returns the harvest it leaves.
    int32_t roll(uint16_t e, int32_t harvest = 1000) {
        // No range has a queue of its own here, so this answers the first draw whatever its range.
        draws.queue.push_back(e);
        rollYearlyEvent(state, harvest, state.tradeShipsTotal(), random, presenter);
        return harvest;
    }
    const EventReport& report() const { return presenter.events.at(0); }
};

TEST_F(YearlyEvent, SeedsFromTheClockAndDrawsOneOfThirty) {
    // A seed unlike the clock's, so the state seen before the draw proves that the step seeded
    // anew.
    random.seed(12345);
    roll(20);
    ASSERT_EQ(draws.ranges.size(), 1u);
    EXPECT_EQ(draws.ranges[0], 30);
    EXPECT_EQ(draws.statesSeen[0], clockSeed());
    EXPECT_EQ(presenter.calls, std::vector<std::string>{"event"});
}

struct MoneyCase {
    uint16_t event;
    int32_t money;
    int32_t tax;
    // Money in the copy taken when the report is shown: the tax is gone, the loss is not.
    int32_t moneyAtReport;
    int32_t moneyAfter;
    const char* message;
};

TEST_F(YearlyEvent, TaxBeforeTheReportMoneyLossAfterIt) {
    // Tax is a tenth of the amount without its sign, so debts grow too: -100 becomes -110. Losses
    // are reckoned on the money before tax: half of 1000 is 500, not 450. The pairs 9 and 10, 39
    // and 40 mark where a loss begins. In the last row the money is already at the lowest value
    // and stays there.
    const MoneyCase cases[] = {
        {8, 9, 0, 9, 9, "Nichts passiert in diesem Jahr!"},
        {8, 10, 1, 9, 7, "2 Sesterzen werden von Räubern gestohlen."},
        {9, -100, 10, -110, -160, "50 Sesterzen Sondersteuer werden vom Senat gefordert."},
        {9, 1000, 100, 900, 400, "500 Sesterzen Sondersteuer werden vom Senat gefordert."},
        {10, 39, 3, 36, 36, "Nichts passiert in diesem Jahr!"},
        {10, 40, 4, 36, 34, "2 Sesterzen spenden Sie für den Bau einer Therme."},
        {11, 1000, 100, 900, 850, "50 Sesterzen spenden Sie für den Bau eines Tempels."},
        {12, 1000, 100, 900, 850, "50 Sesterzen spenden Sie für den Bau einer Arena."},
        {13, 1000, 100, 900, 850, "50 Sesterzen spenden Sie für den Bau eines Theaters."},
        {14, 1000, 100, 900, 850, "50 Sesterzen spenden Sie für den Bau einer Straße."},
        {15, -1000, 100, -1100, -1150, "50 Sesterzen spenden Sie für den Bau eines Aquädukt."},
        {17, 1000, 100, 900, 900, "Nichts passiert in diesem Jahr!"},
        {29, 1000, 100, 900, 900, "Nichts passiert in diesem Jahr!"},
        {9, INT32_MIN, 214748364, INT32_MIN, INT32_MIN,
         "1073741824 Sesterzen Sondersteuer werden vom Senat gefordert."},
    };
    for (const auto& c : cases) {
        YearEndRig rig;
        rig.state.money = c.money;
        rig.draws.queue.push_back(c.event);
        int32_t harvest = 0;
        rollYearlyEvent(rig.state, harvest, 0, rig.random, rig.presenter);
        SCOPED_TRACE(::testing::Message() << "event " << c.event << ", money " << c.money);
        const EventReport& r = rig.presenter.events.at(0);
        EXPECT_EQ(r.message, c.message);
        EXPECT_EQ(r.tax, c.tax);
        EXPECT_EQ(rig.presenter.stateAtShow.at("event").money, c.moneyAtReport);
        EXPECT_EQ(rig.state.money, c.moneyAfter);
    }
}

struct HarvestCase {
    uint16_t event;
    int32_t before;
    int32_t after;
    const char* message;
};

TEST_F(YearlyEvent, HarvestEventsTakeAQuarterCutTowardZero) {
    // A quarter is cut toward zero and then taken off: 7 / 4 is 1, leaving 6. For -225 the quarter
    // is -56, so the loss shrinks to -169. The flood leaves the harvest alone.
    const HarvestCase cases[] = {
        {0, 1000, 750, "Durch Dürre vermindert sich die Ernte um 25%."},
        {1, 7, 6, "Durch ein Erdbeben vermindert sich die Ernte um 25%."},
        {2, -225, -169, "Durch Hagel vermindert sich die Ernte um 25%."},
        {3, 0, 0, "Durch einen Vulkanausbruch vermindert sich die Ernte um 25%."},
        {16, 17100, 12825, "Ratten vernichten 25% der Ernte."},
        {7, 1000, 1000, "0 Morgen Ihres Landes werden bei einer Flutkatastrophe davongespühlt. "},
    };
    for (const auto& c : cases) {
        YearEndRig rig;
        // A quarter of 3 is 0, hence the flood message with 0 Morgen.
        rig.state.land = 3;
        rig.draws.queue.push_back(c.event);
        int32_t harvest = c.before;
        rollYearlyEvent(rig.state, harvest, 0, rig.random, rig.presenter);
        EXPECT_EQ(harvest, c.after) << "event " << c.event;
        EXPECT_EQ(rig.presenter.events.at(0).message, c.message);
    }
}

// 103 / 4 is 25, so 78 remain. The report is shown while the land is still 103.
TEST_F(YearlyEvent, FloodTakesAQuarterOfTheLandAfterTheReport) {
    state.land = 103;
    EXPECT_EQ(roll(7), 1000);
    EXPECT_EQ(report().message,
              "25 Morgen Ihres Landes werden bei einer Flutkatastrophe davongespühlt. ");
    EXPECT_EQ(presenter.stateAtShow.at("event").land, 103);
    EXPECT_EQ(state.land, 78);
}

// The ship count is passed as 0, and all three ship events then fall back to the same message,
// which ends in a full stop.
TEST_F(YearlyEvent, ShipEventWithoutShipsChangesNothing) {
    for (uint16_t e : {4, 5, 6}) {
        YearEndRig rig;
        rig.state.money = 500;
        rig.draws.queue.push_back(e);
        int32_t harvest = 100;
        rollYearlyEvent(rig.state, harvest, 0, rig.random, rig.presenter);
        EXPECT_EQ(rig.presenter.events.at(0).message, "Nichts passiert in diesem Jahr.");
        EXPECT_EQ(harvest, 100);
        EXPECT_EQ(rig.state.money, 450); // only the tax
    }
}

TEST_F(YearlyEvent, LostShipLeavesItsPortAfterTheReport) {
    state.tradeShips[Antiochia] = 1;
    state.tradeShips[Byzantium] = 1;
    roll(4);
    EXPECT_EQ(report().message, "Piraten kapern eines Ihrer Schiffe");
    EXPECT_EQ(presenter.stateAtShow.at("event").tradeShipsTotal(), 2);
    EXPECT_EQ(state.tradeShips[Antiochia], 0);
    EXPECT_EQ(state.tradeShips[Byzantium], 1);
}

// The port depends on the order alone, not on the kind of event: events 4, 5 and 6 take turns
// while the ports empty one after another.
TEST_F(YearlyEvent, ShipsAreLostPortByPortInAFixedOrder) {
    state.tradeShips.fill(1);
    const Port expectedOrder[] = {Karthago,  Alexandria, NovaKarthago, Massilia,
                                  Antiochia, Salonae,    Byzantium};
    const char* messages[] = {
        "Piraten kapern eines Ihrer Schiffe",
        "Durch eine Meuterei unter Ihren Rudersklaven verlieren Sie ein Schiff.",
        "Durch ein Unwetter sank ein Schiff.",
    };
    int n = 0;
    for (Port port : expectedOrder) {
        // The next port in line must still have its ship, or an earlier roll took the wrong one.
        ASSERT_EQ(state.tradeShips[port], 1);
        // report() reads the first event, so the one from the previous roll has to go.
        presenter.events.clear();
        roll(static_cast<uint16_t>(4 + n % 3));
        EXPECT_EQ(report().message, messages[n % 3]);
        EXPECT_EQ(state.tradeShips[port], 0) << kPortNames[port];
        EXPECT_EQ(state.tradeShipsTotal(), 6 - n);
        ++n;
    }
}

TEST_F(YearlyEvent, DonationsTurnIntoPopularityAndStanding) {
    roll(20);
    EXPECT_EQ(formatGain(report().popularityGain), "0.0000");
    EXPECT_EQ(formatGain(report().standingGain), "0.0000");

    presenter.events.clear();
    state.popularity = 2.0;
    state.nobleStanding = 3.0;
    state.clientDonations = 10000000;
    // The extra 1 shows that the division keeps fractions. Client donations give 1 popularity and
    // half of the building donations gives 0.50000005; standing gets 1.0000001 from building and 1
    // from the bribes.
    state.buildingDonations = 10000001;
    state.nobleBribes = 5000000;
    roll(20);
    EXPECT_DOUBLE_EQ(report().popularityGain, 1.50000005);
    EXPECT_DOUBLE_EQ(report().standingGain, 2.0000001);
    EXPECT_EQ(formatGain(report().popularityGain), "1.5000");
    EXPECT_DOUBLE_EQ(state.popularity, 3.50000005);
    EXPECT_DOUBLE_EQ(state.nobleStanding, 5.0000001);
    // The sums are emptied once credited, so they cannot count again next year.
    EXPECT_EQ(state.clientDonations + state.buildingDonations + state.nobleBribes, 0);
}

// Client donations alone raise popularity and leave the standing untouched.
TEST_F(YearlyEvent, ClientDonationsOfTenMillionGiveOnePoint) {
    state.clientDonations = 10000000;
    roll(17);
    EXPECT_EQ(formatGain(report().popularityGain), "1.0000");
    EXPECT_EQ(formatGain(report().standingGain), "0.0000");
}

} // namespace
} // namespace marvola
